#pragma once
// Base of the buddy skills that fire pooled projectiles: a live list stepped once per frame from
// Proc and a removal list emptied into the pool at the end of the same step, so no list changes
// while it is walked. The volley kinds make one projectile per Count at the buddy's target, a
// kind's delay apart, and end the volley at the first one that finds no target.
#include <string>
#include <vector>

#include "battle/BuddySkill.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace tqv {

class BuddyProjectile;
class Mob;

class BuddyLauncher : public BuddySkill {
public:
    void Proc() override;
    // The base clear, then every live projectile that has not ended ended and returned once.
    void ClearProc() override;
    // A projectile that ended; listing one twice returns it once.
    void RemoveProjectile(BuddyProjectile* projectile);

    std::size_t LiveCount() const;
    // Where the buddy's shots leave from: beside it on the side it faces, slightly raised.
    platform::Vector3 ShotStart(float height = kShotHeight) const;

    static constexpr float kShotHeight = 0.125f;

protected:
    explicit BuddyLauncher(std::string projectileKey) : projectileKey_(std::move(projectileKey)) {}

    // A projectile from the pool "IngameRes" under the projectile's class name; none (logged)
    // without one.
    template <typename T>
    T* TakeProjectile();
    // Lists the projectile at the end of the live list, once.
    void AddLive(BuddyProjectile* projectile);

    // One projectile of a volley at the target; false when none could be made.
    virtual bool MakeShot(int index, Mob& target);
    virtual float ShotDelay() const { return 0; }
    platform::Routine MakeVolley();

private:
    platform::GameObject* TakeObject();
    // An object without the projectile's component, logged and put back.
    void GiveBack(platform::GameObject& object);
    void RemoveProc();

    std::string projectileKey_;
    std::vector<platform::Handle<BuddyProjectile>> live_;
    std::vector<platform::Handle<BuddyProjectile>> removed_;
};

template <typename T>
T* BuddyLauncher::TakeProjectile() {
    platform::GameObject* object = TakeObject();
    if (!object)
        return nullptr;
    T* projectile = object->GetComponent<T>();
    if (!projectile) {
        GiveBack(*object);
        return nullptr;
    }
    projectile->launcher_ = platform::Handle<BuddyLauncher>(this);
    return projectile;
}

}  // namespace tqv
