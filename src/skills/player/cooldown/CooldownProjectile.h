#pragma once
// Base of the cooldown launchers' projectiles: the family's hit, with a share of the launcher's
// damage and the point the knockback pushes away from, and the in-range rule of the missiles and
// auras, which take a mob behind any collider.
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlayer;

class CooldownProjectile : public Projectile {
public:
    static constexpr const char* kFireHitSound = "Single_Hit_Fire01";

    // Beside the character, on the side its skeleton faces away from, slightly raised.
    static platform::Vector3 MissileStart(const SinglePlayer& owner);
    // The unit direction from one point to another with its height dropped; zero when they meet.
    static platform::Vector3 FlatDirection(const platform::Vector3& from, const platform::Vector3& to);

protected:
    // The launcher's damage now times share, from the character's position; stun, knockback and
    // shown level of the row fired with.
    void HitMob(Mob& mob, const PlayerSkill& launcher, float share = 1) const;
    void HitMobFrom(Mob& mob, const PlayerSkill& launcher, float share,
                    const platform::Vector3& origin) const;
    // Hits every living mob once and breaks every gold box whose collider overlaps the trigger's
    // sphere, its radius times scale; the hit sound at each mob, attached to it when attachSound.
    void HitAllInSphere(const platform::SphereCollider& trigger, float scale, const PlayerSkill& launcher,
                        bool attachSound) const;
    // The pooled particle effect of that key at the projectile, raised by 0.5, shown for 1 s.
    void ShowExplosionEffect(const std::string& key) const;
    // The mob behind a collider whatever its tag, dead or alive; none without one.
    static Mob* AnyMob(platform::Collider& other);
};

}  // namespace tqv
