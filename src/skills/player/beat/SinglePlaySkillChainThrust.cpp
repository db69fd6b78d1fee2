/*
 * Turns one facing into a fan: FanOffset maps a chain's index to an angle, and MakeChain rotates
 * the facing by it before launching. Both volley paths read the facing once at the start, so the
 * fan holds its direction when the character turns midway.
 */
#include "skills/player/beat/SinglePlaySkillChainThrust.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayChainThrust.h"

namespace tqv {

float SinglePlaySkillChainThrust::FanOffset(int index, float chains, float fanDegrees) {
    // Keeps the division below from a zero or negative count.
    if (chains <= 0)
        return 0;
    const float interval = fanDegrees / chains;
    // Integer halving pairs the indexes: 5 chains over 45 degrees give an interval of 9, and
    // indexes 0 to 4 turn by 0, 9, -9, 18 and -18.
    const int step = (index + 1) / 2;
    return (index % 2 == 1 ? 1.0f : -1.0f) * interval * static_cast<float>(step);
}

void SinglePlaySkillChainThrust::Active() {
    PlayerSkill::Active();
    if (delay != 0)
        StartRoutine(MakeChainThrustDelay());
    else
        MakeChainThrust();
}

platform::Routine SinglePlaySkillChainThrust::MakeChainThrustDelay() {
    if (!owner)
        co_return;
    const platform::Vector3 facing = owner->prevMoveDir;
    const float chains = Count();
    // The limit is read again after each wait while chains stays fixed, so a Count that changes
    // midway alters how many chains come but not their spacing.
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        MakeChain(facing, i, chains);
        co_await platform::WaitForSeconds{delay};
    }
}

void SinglePlaySkillChainThrust::MakeChainThrust() {
    if (!owner)
        return;
    const platform::Vector3 facing = owner->prevMoveDir;
    const float chains = Count();
    for (int i = 0; static_cast<float>(i) < chains; ++i)
        MakeChain(facing, i, chains);
}

void SinglePlaySkillChainThrust::MakeChain(const platform::Vector3& facing, int index, float chains) {
    auto* chain = TakeProjectile<SinglePlayChainThrust>();
    // Skips this chain only; the callers' loops go on to the next index.
    if (!chain)
        return;
    const platform::Vector3 direction =
        platform::Quaternion::AngleAxis(FanOffset(index, chains, fanAngle), platform::Vector3::Up()) * facing;
    chain->Init(this, direction);
    static const std::string spawnSound = kSpawnSound;
    SoundManager::PlayOneShotSFX(spawnSound, chain->transform().Position(), &chain->transform());
    AddLive(chain);
}

}  // namespace tqv
