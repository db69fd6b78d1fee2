#pragma once
// Base of every skill of the player unit in a run. The battle core creates a skill from the pool
// "IngameRes" under its record's template key, calls Init (owner, id, 1), Proc on every non-passive
// skill each frame, Active on the base-attack skills at each attack beat, Levelup (1) when an owned
// skill is picked again and ClearProc when a break-through replaces it or the run ends.
#include <string>

#include "data/SkillData.h"
#include "data/SkillLevelData.h"
#include "platform/Component.h"

namespace tqv {

class SinglePlayer;

class PlayerSkill : public platform::Component {
public:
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

    SinglePlayer* owner = nullptr;
    int skillId = 0;
    int level = 0;
    const SkillData* skillData = nullptr;
    float angle = 0;
};

}  // namespace tqv
