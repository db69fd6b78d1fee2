#pragma once
// Base of a buddy's skill: fired at the buddy's attack event, stepped each frame.
#include "data/BuddySkillData.h"
#include "platform/Component.h"

namespace tqv {

class Buddy;

class BuddySkill : public platform::Component {
public:
    virtual void Init(Buddy* owner, int skillId);
    virtual void Active() {}
    virtual void Proc() {}
    virtual void ResetSkill() {}
    virtual void MakeSkill() {}
    virtual void ClearProc();

    Buddy* owner = nullptr;
    int skillId = 0;
    int level = 1;
    const BuddySkillData* skillData = nullptr;
    float angle = 0;
    float range = 0;
};

}  // namespace tqv
