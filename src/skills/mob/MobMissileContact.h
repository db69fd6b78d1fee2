#pragma once
// The block rule shared by the mob's fireballs and line missiles.
namespace platform {
class Collider;
}

namespace tqv {

class SinglePlayMobSkill;

class MobMissileContact {
public:
    // True when the skill's missiles are blockable and the collider carries a projectile of the
    // player whose level row blocks.
    static bool IsBlocked(const SinglePlayMobSkill& skill, platform::Collider& other);
};

}  // namespace tqv
