#pragma once
// Base of the beat launchers: base-attack skills that fire a volley at each attack beat (Active)
// and spend their frames stepping what they fired. Projectiles hand themselves to the removal list
// when they end; the launcher returns them to the pool at the end of its own step, so the live
// list never changes while it is walked.
#include <string>
#include <vector>

#include "battle/PlayerSkill.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tqv {

class Projectile;

class BeatLauncher : public PlayerSkill {
public:
    // Steps every live projectile, then returns the removed ones; replaces the cooldown step.
    void Proc() override;
    // The base clear, then every live projectile ended and returned at once.
    void ClearProc() override;
    // A projectile that ended; it goes back to the pool at the end of the next step.
    void RemoveProjectile(Projectile* projectile);

    std::size_t LiveCount() const;

protected:
    explicit BeatLauncher(std::string projectileKey) : projectileKey_(std::move(projectileKey)) {}

    // A projectile from the pool "IngameRes" under the projectile's class name; none without one.
    template <typename T>
    T* TakeProjectile() const;
    void AddLive(Projectile* projectile);

private:
    platform::GameObject* TakeObject() const;
    // An object without the projectile's component, logged and put back.
    void GiveBack(platform::GameObject& object) const;
    void RemoveProc();

    std::string projectileKey_;
    std::vector<platform::Handle<Projectile>> live_;
    std::vector<platform::Handle<Projectile>> removed_;
};

template <typename T>
T* BeatLauncher::TakeProjectile() const {
    platform::GameObject* object = TakeObject();
    if (!object)
        return nullptr;
    T* projectile = object->GetComponent<T>();
    if (!projectile)
        GiveBack(*object);
    return projectile;
}

}  // namespace tqv
