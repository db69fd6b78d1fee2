#pragma once
// The hit of every buddy projectile: the skill's damage straight into the mob (none of the
// character's stat factors), the skill's knockback as stun time, a push away from the buddy, the
// buddy's share of the run's damage totals and the kind's hit sound at the mob.
#include <string>

namespace platform {
class Collider;
}  // namespace platform

namespace tqv {

class BuddySkill;
class Mob;

class BuddyHit {
public:
    static constexpr const char* kMobTag = "SandboxDummy";
    static constexpr const char* kCubeTag = "Cube";

    static void Hit(Mob& mob, const BuddySkill& skill, const std::string& sound);
    // The living mob behind a collider tagged as a mob, or none.
    static Mob* LivingMob(platform::Collider& other);
    static bool IsCube(platform::Collider& other);
};

}  // namespace tqv
