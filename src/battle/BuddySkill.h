#pragma once
// Base of a buddy's skill: fired at the buddy's attack event, stepped each frame, levelled at every
// fifth character level. Its stats are copied from its BuddySkillData row at Init.
#include "data/BuddySkillData.h"
#include "platform/Component.h"

namespace tqv {

class Buddy;

class BuddySkill : public platform::Component {
public:
    // Owner, id, the row of the id, level 1, the row's stats, ResetSkill, and the cooldown counter
    // at the largest float. A missing row is logged and leaves the stats at zero.
    virtual void Init(Buddy* owner, int skillId);
    virtual void Active() {}
    virtual void Proc() {}
    // Sets the cooldown counter to the cool time; the kinds also end their live projectiles.
    virtual void ClearProc();

    // level += value, then ResetSkill.
    void Levelup(int value);

    // damage x the owner's Buddy::Damage x level; read at each hit, so a level-up reaches
    // projectiles already flying.
    float Damage() const;
    float Count() const { return static_cast<float>(count); }
    int SkillId() const { return skillId; }
    int Level() const { return level; }
    float Cooltime() const { return cooltime; }
    float Size() const { return size; }
    float Stun() const { return stun; }
    float Knockback() const { return knockback; }
    float Range() const { return range; }
    float Duration() const { return duration; }
    float Angle() const { return angle; }
    float CurCooltime() const { return curCooltime; }
    Buddy* Owner() const { return owner; }

    int skillId = 0;
    int level = 1;
    float damage = 0;
    int count = 0;
    // The buddy skill table has no cool time; only ClearProc reads it.
    float cooltime = 0;
    float size = 0;
    float stun = 0;
    float knockback = 0;
    float range = 0;
    float duration = 0;
    float angle = 0;
    float curCooltime = 0;
    Buddy* owner = nullptr;
    const BuddySkillData* skillData = nullptr;

    // Applies a new level; empty here and in every kind.
    virtual void ResetSkill() {}
    virtual void MakeSkill() {}
};

}  // namespace tqv
