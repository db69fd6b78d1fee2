/*
 * Launches a fan of chains, either all in one call or spread over time by a routine. Both ways
 * share FanOffset for the angles and MakeChain for taking, aiming and listing a chain. Either one
 * stops at the first chain that cannot be taken.
 */
#include "skills/buddy/BuddySkillChainThrust.h"

#include "battle/Buddy.h"
#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyChainThrust.h"

namespace tqv {

void BuddySkillChainThrust::Active() {
    if (delay != 0)
        StartRoutine(MakeChainThrustDelay());
    else
        MakeChainThrust();
}

float BuddySkillChainThrust::FanOffset(int index, float step) {
    // Pairs of indexes share a multiple: with step 15, indexes 1 and 2 give +15 and -15, and 3 and
    // 4 give +30 and -30.
    const int k = (index + 1) / 2;
    return (index % 2 == 0 ? -step : step) * static_cast<float>(k);
}

bool BuddySkillChainThrust::MakeChain(int index, float step, const platform::Vector3& middle) {
    BuddyChainThrust* chain = TakeProjectile<BuddyChainThrust>();
    if (!chain)
        return false;
    chain->Init(this,
                platform::Quaternion::AngleAxis(FanOffset(index, step), platform::Vector3::Up()) * middle);
    AddLive(chain);
    return true;
}

void BuddySkillChainThrust::MakeChainThrust() {
    Mob* target = owner ? owner->targetMob : nullptr;
    // The Count test also keeps the division for step away from zero.
    if (!target || Count() <= 0)
        return;
    const platform::Vector3 middle =
        (target->transform().Position() - owner->transform().Position()).Normalized();
    const float step = fanAngle / Count();
    for (int index = 0; static_cast<float>(index) < Count(); ++index) {
        if (!MakeChain(index, step, middle))
            return;
        if (index == 0) {
            static const std::string launchSound = kLaunchSound;
            SoundManager::PlayOneShotSFX(launchSound, ShotStart());
        }
    }
}

platform::Routine BuddySkillChainThrust::MakeChainThrustDelay() {
    if (!owner || Count() <= 0)
        co_return;
    const float step = fanAngle / Count();
    // Read once, so the fan keeps its direction if the buddy turns, while each chain still starts
    // from where the buddy is by then.
    const platform::Vector3 middle = owner->prevMoveDir;
    for (int index = 0; static_cast<float>(index) < Count(); ++index) {
        // The owner is tested again because it may have gone during the wait.
        if (!owner || !MakeChain(index, step, middle))
            co_return;
        co_await platform::WaitForSeconds{delay};
    }
}

}  // namespace tqv
