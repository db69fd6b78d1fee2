/*
 * Steps, ends and recycles the projectiles of one skill, and runs the timed volleys that create
 * them. A projectile is taken from the pool, set up by the derived skill and added to live_; when
 * it ends it only enters removed_. RemoveProc then returns it to the pool after the walk, with
 * returned_ guarding against a second return.
 */
#include "skills/buddy/BuddyLauncher.h"

#include <algorithm>
#include <cmath>

#include "battle/Buddy.h"
#include "battle/Mob.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

void BuddyLauncher::Proc() {
    // Walked by index, which stays valid if live_ grows during a step.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (BuddyProjectile* projectile = live_[i].Get())
            projectile->Proc();
    RemoveProc();
}

void BuddyLauncher::ClearProc() {
    BuddySkill::ClearProc();
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (BuddyProjectile* projectile = live_[i].Get())
            projectile->Destroy();
    RemoveProc();
}

void BuddyLauncher::RemoveProjectile(BuddyProjectile* projectile) {
    if (projectile)
        removed_.push_back(platform::Handle<BuddyProjectile>(projectile));
}

std::size_t BuddyLauncher::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](const auto& projectile) { return projectile.Get(); }));
}

platform::Vector3 BuddyLauncher::ShotStart(float height) const {
    if (!owner)
        return {};
    // Facing fully left, with prevMoveDir.x at -1, the start lies 0.25 to the left; facing along z
    // gives no sideways offset.
    return owner->transform().Position() + platform::Vector3{0.25f * owner->prevMoveDir.x, height, 0};
}

platform::GameObject* BuddyLauncher::TakeObject() {
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", projectileKey_);
    if (!object)
        Log::Error("Buddy skill: no projectile", projectileKey_);
    return object;
}

void BuddyLauncher::GiveBack(platform::GameObject& object) {
    Log::Error("Buddy skill: not a buddy projectile", projectileKey_);
    ObjectPoolManager::Instance().Return(projectileKey_, &object);
}

void BuddyLauncher::AddLive(BuddyProjectile* projectile) {
    if (!projectile)
        return;
    // A reused pool object may still be listed from an earlier life; a second entry would step it
    // twice a frame.
    std::erase_if(live_, [projectile](const auto& live) { return live.Get() == projectile; });
    live_.push_back(platform::Handle<BuddyProjectile>(projectile));
}

// Ends a volley at once, so a launcher that never runs MakeVolley need not override it.
bool BuddyLauncher::MakeShot(int, Mob&) {
    return false;
}

platform::Routine BuddyLauncher::MakeVolley() {
    // Count is a float read again on each pass: 2.5 gives indexes 0, 1 and 2, so three shots.
    for (int index = 0; static_cast<float>(index) < Count(); ++index) {
        // Looked up again after each wait, so later shots follow a change of target.
        Mob* target = owner ? owner->targetMob : nullptr;
        if (!target || !MakeShot(index, *target))
            co_return;
        co_await platform::WaitForSeconds{ShotDelay()};
    }
}

void BuddyLauncher::RemoveProc() {
    for (const auto& handle : removed_) {
        BuddyProjectile* projectile = handle.Get();
        if (!projectile || projectile->returned_)
            continue;
        // Marked before the return, so a second entry for the same life is skipped above; OnEnable
        // clears the mark for the next life.
        projectile->returned_ = true;
        std::erase_if(live_, [projectile](const auto& live) { return live.Get() == projectile; });
        ObjectPoolManager::Instance().Return(projectileKey_, &projectile->gameObject());
    }
    removed_.clear();
    std::erase_if(live_, [](const auto& live) { return !live.Get(); });
}

}  // namespace tqv
