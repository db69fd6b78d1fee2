#pragma once
// The skill box's result: one slot per drawn skill; closing it ends the box (PlayManager::EndGetBox).
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class ISlotMachineResultPopup {
public:
    virtual ~ISlotMachineResultPopup() = default;
    virtual void SetSkills(const std::vector<const SkillData*>& skills) = 0;
};

}  // namespace tqv
