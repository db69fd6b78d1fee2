/*
 * Keeps two handle lists: the projectiles in flight and those that have ended. A step walks the
 * first list, while ending projectiles only join the second; RemoveProc then matches the two,
 * returns the ended ones to the pool and drops them from the live list.
 */
#include "skills/player/BeatLauncher.h"

#include <algorithm>

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "skills/player/Projectile.h"

namespace tqv {

void BeatLauncher::Proc() {
    // The index and the size read anew on each pass keep this loop valid even if a projectile is
    // added during the step.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Projectile* projectile = live_[i].Get())
            projectile->Proc();
    RemoveProc();
}

void BeatLauncher::ClearProc() {
    PlayerSkill::ClearProc();
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Projectile* projectile = live_[i].Get())
            projectile->Destroy();
    // Destroy only queues the projectiles, so this call is what returns them within the same
    // clear.
    RemoveProc();
}

void BeatLauncher::RemoveProjectile(Projectile* projectile) {
    if (projectile)
        removed_.push_back(platform::Handle<Projectile>(projectile));
}

std::size_t BeatLauncher::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](const auto& projectile) { return projectile.Get(); }));
}

platform::GameObject* BeatLauncher::TakeObject() const {
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", projectileKey_);
    if (!object)
        Log::Error("BeatLauncher: no projectile", projectileKey_);
    return object;
}

void BeatLauncher::GiveBack(platform::GameObject& object) const {
    Log::Error("BeatLauncher: not a projectile", projectileKey_);
    ObjectPoolManager::Instance().Return(projectileKey_, &object);
}

void BeatLauncher::AddLive(Projectile* projectile) {
    live_.push_back(platform::Handle<Projectile>(projectile));
}

// Only a projectile still on the live list goes back, so an entry listed twice is returned once;
// the returns follow the removal order and the live list keeps its order.
void BeatLauncher::RemoveProc() {
    // Marking the live entries first makes the check below a single comparison. It also overwrites
    // the Returned mark that a reused projectile still carries from its last life.
    for (const auto& live : live_)
        if (Projectile* projectile = live.Get())
            projectile->removal_ = Projectile::Removal::Listed;
    for (const auto& handle : removed_) {
        Projectile* projectile = handle.Get();
        if (!projectile || projectile->removal_ != Projectile::Removal::Listed)
            continue;
        projectile->removal_ = Projectile::Removal::Returned;
        ObjectPoolManager::Instance().Return(projectileKey_, &projectile->gameObject());
    }
    removed_.clear();
    std::erase_if(live_, [](const auto& live) {
        const Projectile* projectile = live.Get();
        return !projectile || projectile->removal_ == Projectile::Removal::Returned;
    });
    // The erase above dropped the empty handles, so Get needs no null check here.
    for (const auto& live : live_)
        live.Get()->removal_ = Projectile::Removal::None;
}

}  // namespace tqv
