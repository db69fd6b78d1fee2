/*
 * Runs a launcher's step: the cooldown first, then the projectiles in play, then the return of the
 * ended ones to the pool. Shots enter through AddLive and leave through RemoveProjectile, which
 * only queues them until RemoveProc takes them off the live list. Both lists hold handles, and an
 * entry whose handle gives null is skipped and later dropped.
 */
#include "skills/player/cooldown/CooldownLauncher.h"

#include <algorithm>

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "skills/player/Projectile.h"

namespace tqv {
namespace {

// Looks only at the entries before end. RemoveProc passes its current index to learn whether the
// same projectile was already dealt with earlier in the queue.
bool Holds(const std::vector<platform::Handle<Projectile>>& list, const Projectile* projectile,
           std::size_t end) {
    return std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(end),
                       [projectile](const auto& entry) { return entry.Get() == projectile; });
}

}  // namespace

void CooldownLauncher::Proc() {
    PlayerSkill::Proc();
    // Comes after the cooldown step, so a projectile added to the list there gets its first Proc
    // in the same frame.
    SkillProc();
    RemoveProc();
}

void CooldownLauncher::ClearProc() {
    PlayerSkill::ClearProc();
    // Projectiles already destroyed are not ended a second time. The RemoveProc below returns the
    // queued ones at once instead of at the next step.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Projectile* projectile = live_[i].Get(); projectile && !projectile->IsDestroyed())
            projectile->Destroy();
    RemoveProc();
}

void CooldownLauncher::RemoveProjectile(Projectile* projectile) {
    if (projectile)
        removed_.push_back(platform::Handle<Projectile>(projectile));
}

std::size_t CooldownLauncher::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](const auto& projectile) { return projectile.Get(); }));
}

void CooldownLauncher::SkillProc() {
    // Walked by index with the size read on each pass, so a projectile appended during a Proc does
    // not break the walk and is stepped too.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Projectile* projectile = live_[i].Get())
            projectile->Proc();
}

// Each projectile goes back once however often it was handed in; the live list keeps its order.
void CooldownLauncher::RemoveProc() {
    for (std::size_t i = 0; i < removed_.size(); ++i) {
        Projectile* projectile = removed_[i].Get();
        // For a queue of A, B, A the third entry finds A before index 2 and is skipped; returning
        // it twice would offer one object to two takers.
        if (!projectile || Holds(removed_, projectile, i))
            continue;
        std::erase_if(live_, [projectile](const auto& live) { return live.Get() == projectile; });
        // The key held now is used, not the one the shot was taken with, so it must still match
        // the projectiles in play.
        ObjectPoolManager::Instance().Return(projectileKey_, &projectile->gameObject());
    }
    removed_.clear();
    std::erase_if(live_, [](const auto& live) { return !live.Get(); });
}

platform::Transform* CooldownLauncher::FacingTarget() const {
    return owner ? owner->GetTarget(angle, Range(), false) : nullptr;
}

void CooldownLauncher::RestartCooldown() {
    if (curCooltime > 0)
        curCooltime = 0;
}

platform::GameObject* CooldownLauncher::TakeObject(const std::string& key) const {
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
    if (!object)
        Log::Error("CooldownLauncher: no projectile", key);
    return object;
}

void CooldownLauncher::GiveBack(const std::string& key, platform::GameObject& object) const {
    Log::Error("CooldownLauncher: not a projectile", key);
    ObjectPoolManager::Instance().Return(key, &object);
}

void CooldownLauncher::AddLive(Projectile* projectile) {
    if (!projectile)
        return;
    // Without this a reused object would be listed twice and stepped twice a frame.
    std::erase_if(live_, [projectile](const auto& live) { return live.Get() == projectile; });
    live_.push_back(platform::Handle<Projectile>(projectile));
}

}  // namespace tqv
