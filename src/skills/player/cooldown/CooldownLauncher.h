#pragma once
// Base of the cooldown launchers: attack skills that fire whenever their cooldown is due (the
// PlayerSkill step calls MakeSkill), then step what they fired. A projectile that ends hands itself
// to RemoveProjectile; the launcher returns it to the pool at the end of its own step, so the live
// list never changes while it is walked. The cooldown is never reset by the base: a shot that found
// its target calls RestartCooldown.
#include <string>
#include <vector>

#include "battle/PlayerSkill.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class Projectile;

class CooldownLauncher : public PlayerSkill {
public:
    // The cooldown step, then every live projectile, then the return of the ended ones. Live
    // projectiles keep moving while the stage is cleared.
    void Proc() override;
    // The base clear (cooldown full, routines stopped), then every live projectile ended and returned.
    void ClearProc() override;
    // A projectile that ended; it goes back to the pool at the end of the next step. A projectile
    // handed in twice goes back once.
    void RemoveProjectile(Projectile* projectile);

    std::size_t LiveCount() const;
    // The projectiles in play, in creation order.
    const std::vector<platform::Handle<Projectile>>& Live() const { return live_; }
    const std::string& ProjectileKey() const { return projectileKey_; }

protected:
    explicit CooldownLauncher(std::string projectileKey) : projectileKey_(std::move(projectileKey)) {}

    // Proc of every live projectile, in creation order.
    void SkillProc();
    // Returns the removed projectiles to the pool under the projectile key and forgets them.
    void RemoveProc();

    // The farthest gold box or living mob within Range inside the facing cone; none without an owner.
    platform::Transform* FacingTarget() const;
    // A shot found its target: the cooldown counts from this shot.
    void RestartCooldown();

    // A projectile from the pool "IngameRes" under the projectile key (or another key); none without
    // one, logged.
    template <typename T>
    T* TakeProjectile() const {
        return TakeProjectile<T>(projectileKey_);
    }
    template <typename T>
    T* TakeProjectile(const std::string& key) const;
    // Appends to the live list; a reused object still listed is taken out first.
    void AddLive(Projectile* projectile);
    void SetProjectileKey(std::string key) { projectileKey_ = std::move(key); }

private:
    platform::GameObject* TakeObject(const std::string& key) const;
    // An object without the projectile's component, logged and put back.
    void GiveBack(const std::string& key, platform::GameObject& object) const;

    std::string projectileKey_;
    std::vector<platform::Handle<Projectile>> live_;
    std::vector<platform::Handle<Projectile>> removed_;
};

template <typename T>
T* CooldownLauncher::TakeProjectile(const std::string& key) const {
    platform::GameObject* object = TakeObject(key);
    if (!object)
        return nullptr;
    T* projectile = object->GetComponent<T>();
    if (!projectile)
        GiveBack(key, *object);
    return projectile;
}

}  // namespace tqv
