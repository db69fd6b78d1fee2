/*
 * Throws a timed volley of hammers that can split into copies. Thrown hammers enter the live list
 * at once, while copies wait in a list of their own until CopyProc moves them over, which Proc
 * does between stepping the skill and removing what has ended.
 */
#include "skills/player/cooldown/SinglePlaySkillThrowingRockHammer.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/CooldownProjectile.h"
#include "skills/player/cooldown/SinglePlayThrowingRockHammer.h"

namespace tqv {

void SinglePlaySkillThrowingRockHammer::Proc() {
    PlayerSkill::Proc();
    SkillProc();
    // Copies made during SkillProc join the live list only after it, so that list does not grow
    // through them while the step is running.
    CopyProc();
    RemoveProc();
}

// Without a target the volley would end at its first shot; no routine is started for it.
void SinglePlaySkillThrowingRockHammer::MakeSkill() {
    if (FacingTarget())
        StartRoutine(MakeThrowingRockHammer());
}

void SinglePlaySkillThrowingRockHammer::ClearProc() {
    // Waiting copies are made live first so that the base clear covers them too; left in their own
    // list, they would join the live list on a later Proc.
    CopyProc();
    CooldownLauncher::ClearProc();
}

void SinglePlaySkillThrowingRockHammer::RemoveThrowingRockHammer(SinglePlayThrowingRockHammer* hammer) {
    RemoveProjectile(hammer);
}

void SinglePlaySkillThrowingRockHammer::CopyThrowingRockHammer(const platform::Vector3& pos,
                                                               const platform::Vector3& dir, int copyCount,
                                                               float destroyTime) {
    // One copy turns to each side of the given direction: a copyAngle of 30 gives headings 30
    // degrees to either side. If a take fails, the copies already made stay.
    for (const float turn : {copyAngle, -copyAngle}) {
        auto* copy = TakeProjectile<SinglePlayThrowingRockHammer>();
        if (!copy)
            return;
        copy->Init(this, pos, platform::Quaternion::AngleAxis(turn, platform::Vector3::Up()) * dir, copyCount,
                   destroyTime);
        copySinglePlayThrowingRockHammers.push_back(platform::Handle<SinglePlayThrowingRockHammer>(copy));
    }
}

void SinglePlaySkillThrowingRockHammer::CopyProc() {
    for (const auto& copy : copySinglePlayThrowingRockHammers)
        if (SinglePlayThrowingRockHammer* hammer = copy.Get())
            AddLive(hammer);
    copySinglePlayThrowingRockHammers.clear();
}

platform::Routine SinglePlaySkillThrowingRockHammer::MakeThrowingRockHammer() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        platform::Transform* target = FacingTarget();
        if (!target)
            co_return;
        RestartCooldown();
        auto* hammer = TakeProjectile<SinglePlayThrowingRockHammer>();
        if (!hammer)
            co_return;
        const platform::Vector3 at = owner->transform().Position();
        // The start height is fixed at 0.5 and the direction is flat. A thrown hammer starts with
        // kSplits and a zero time, where a copy gets the values handed to CopyThrowingRockHammer.
        hammer->Init(this, {at.x, 0.5f, at.z}, CooldownProjectile::FlatDirection(at, target->Position()),
                     kSplits, 0);
        AddLive(hammer);
        co_await platform::WaitForSeconds{ThrowingRockHammerDelay};
    }
}

}  // namespace tqv
