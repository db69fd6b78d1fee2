#pragma once
// The mob's dash: marks a line toward the character, holds the mob still for limitTime, then
// sends it distance units along the line at speed. Never started over a running warning.
#include <string>

#include "skills/mob/SinglePlayMobDashAttack.h"
#include "skills/mob/SinglePlayMobSkillKind.h"

namespace tqv {

class SinglePlayMobSkillDashAttack : public SinglePlayMobSkillKind {
public:
    void Active() override { MakeDashAttack(); }
    // Steps the warning while it is shown.
    void Proc() override;
    void ClearProc() override;
    // Returns the warning to the pool and forgets it.
    void RemoveDashAttack();

    float speed = 100;
    float limitTime = 1;
    float distance = 10;
    std::string dashAttackKey = SinglePlayMobDashAttack::kPoolKey;
    SinglePlayMobDashAttack* singlePlayMobDashAttack = nullptr;

protected:
    bool HasLiveHazards() const override { return singlePlayMobDashAttack != nullptr; }

private:
    void MakeDashAttack();
};

}  // namespace tqv
