#pragma once
// The splitting hammer: the bouncing hammer's volley with ThrowingRockHammerDelay, each hammer
// splitting twice. Copies made while the live list is walked wait in a copy list, which joins the
// live list after the walk.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayThrowingRockHammer;

class SinglePlaySkillThrowingRockHammer : public CooldownLauncher {
public:
    static constexpr const char* kHammerKey = "SinglePlayThrowingRockHammer";
    static constexpr int kSplits = 2;

    SinglePlaySkillThrowingRockHammer() : CooldownLauncher(kHammerKey) {}

    // The cooldown step, the live hammers, the copies made meanwhile joining the live list, then
    // the return of the ended ones.
    void Proc() override;
    void MakeSkill() override;
    // The copies not yet live join first, so that every hammer goes back.
    void ClearProc() override;
    void RemoveThrowingRockHammer(SinglePlayThrowingRockHammer* hammer);
    // Two copies from pos at ±copyAngle to dir, with copyCount splits left and destroyTime flown.
    void CopyThrowingRockHammer(const platform::Vector3& pos, const platform::Vector3& dir, int copyCount,
                                float destroyTime);
    void CopyProc();

    float ThrowingRockHammerDelay = 0.2f;
    float copyAngle = 45;

private:
    platform::Routine MakeThrowingRockHammer();

    std::vector<platform::Handle<SinglePlayThrowingRockHammer>> copySinglePlayThrowingRockHammers;
};

}  // namespace tqv
