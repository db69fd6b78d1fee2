/*
 * Throws a ring of bombs, either in one frame or as a routine that waits between throws; both ways
 * go through ThrowBomb. The throw point is taken once per ring, so a delayed ring stays centred
 * where it began even if the owner walks on. The first throw that fails ends the ring.
 */
#include "skills/player/cooldown/BombRing.h"

#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"

namespace tqv {

void BombRing::MakeSkill() {
    if (BombDelay() != 0)
        StartRoutine(MakeRingDelay());
    else
        MakeRing();
}

void BombRing::MakeRing() {
    const platform::Vector3 throwPoint = ThrowPoint();
    // The count is compared as a float: 2.5 would give the indices 0, 1 and 2, so three bombs.
    for (int i = 0; static_cast<float>(i) < Count(); ++i)
        if (!ThrowBomb(i, throwPoint))
            return;
}

platform::Routine BombRing::MakeRingDelay() {
    const platform::Vector3 throwPoint = ThrowPoint();
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        if (!ThrowBomb(i, throwPoint))
            co_return;
        co_await platform::WaitForSeconds{BombDelay()};
    }
}

platform::Vector3 BombRing::ThrowPoint() const {
    const platform::Vector3 at = owner ? owner->transform().Position() : platform::Vector3{};
    return {at.x, 0.5f, at.z};
}

bool BombRing::ThrowBomb(int index, const platform::Vector3& throwPoint) {
    platform::Transform* target =
        owner && owner->playManager ? owner->playManager->GetRandomTarget() : nullptr;
    if (!target)
        return false;
    // Reached only with a target, so a ring with nothing to aim at leaves the cooldown due. Each
    // later bomb of a delayed ring restarts it again.
    if (curCooltime > 0)
        curCooltime = 0;
    // With a Count of 4 the turns are 0, 90, 180 and 270 degrees. The loops enter only while the
    // index is below Count, so the division is never by 0.
    const float turn = 360 / Count() * static_cast<float>(index);
    const platform::Vector3 offset =
        platform::Quaternion::AngleAxis(turn, owner->transform().Up()) * (transform().Forward() * Range());
    platform::Transform* bomb = ThrowTo(throwPoint, throwPoint - offset, target);
    if (!bomb)
        return false;
    if (index == 0) {
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, bomb->Position(), bomb);
    }
    return true;
}

}  // namespace tqv
