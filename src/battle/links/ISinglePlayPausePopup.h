#pragma once
// The run's pause popup with the unit's skills.
#include <vector>

namespace tqv {

class PlayerSkill;

class ISinglePlayPausePopup {
public:
    virtual ~ISinglePlayPausePopup() = default;
    virtual void SetSkills(const std::vector<PlayerSkill*>& skills) = 0;
};

}  // namespace tqv
