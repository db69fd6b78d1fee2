#pragma once
// The run's skill-choice screen: the offered skills' buttons, the unit's skill slots, reroll.
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class PlayerSkill;

class ISinglePlayButtons {
public:
    virtual ~ISinglePlayButtons() = default;
    virtual void SetLevelupButtons(const std::vector<const SkillData*>& skills) = 0;
    virtual void SetSkills(const std::vector<PlayerSkill*>& skills) = 0;
    virtual void ClickLevelUpBtn(int idx) = 0;
    virtual void HideRerollButton() = 0;
    virtual void ResetButtons() = 0;
};

}  // namespace tqv
