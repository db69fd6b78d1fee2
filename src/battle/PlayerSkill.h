#pragma once
// Base of every skill of the player unit in a run. The battle core creates a skill from the pool
// "IngameRes" under its record's template key, calls Init (owner, id, 1), Proc on every non-passive
// skill each frame, Active on the base-attack skills at each attack beat, Levelup (1) when an owned
// skill is picked again and ClearProc when a break-through replaces it or the run ends.
//
// The effective stats combine the level row with the stat manager on every read, so a passive
// picked mid-cooldown acts on running cooldowns and flying projectiles at once.
#include <string>

#include "data/SkillData.h"
#include "data/SkillLevelData.h"
#include "platform/Component.h"

namespace tqv {

class SinglePlayer;

class PlayerSkill : public platform::Component {
public:
    static constexpr const char* kMissingLevelData = "SinglePlaySkillLevelData가 존재하지 않습니다.";

    virtual void Init(SinglePlayer* owner, int skillId, int level);
    virtual void Active() {}
    virtual void Proc();
    virtual void ResetSkill() {}
    virtual void MakeSkill() {}
    virtual void ClearProc();

    void Levelup(int value);
    bool IsBaseSkill() const;
    bool IsAttackSkill() const;
    bool IsActiveSkill() const;
    bool IsPassiveSkill() const;
    bool IsBreakThroughSkill() const;

    int SkillId() const { return skillId; }
    int Level() const { return level; }
    SinglePlayer* Owner() const { return owner; }
    const SkillData* GetSkillData() const { return skillData; }
    const SkillLevelData* GetSkillLevelData() const { return levelData; }

    float Damage() const;
    // Volleys loop while their index is below it.
    float Count() const;
    float Cooltime() const;
    float Size() const;
    float Stun() const;
    float Knockback() const;
    float Range() const;
    float Duration() const;
    float Speed() const { return speed; }
    float Angle() const { return angle; }

    SinglePlayer* owner = nullptr;
    int skillId = 0;
    int level = 0;
    const SkillData* skillData = nullptr;
    const SkillLevelData* levelData = nullptr;
    float angle = 0;

protected:
    float damage = 0;
    int count = 0;
    float cooltime = 0;
    float size = 0;
    float stun = 0;
    float knockback = 0;
    float range = 0;
    float duration = 0;
    float speed = 0;
    float curCooltime = 0;

private:
    // The first level row of (skillId, level) into the fields; false when there is none.
    bool SetLevelData();
};

}  // namespace tqv
