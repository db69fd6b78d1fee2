/*
 * Takes a missile from the pool and aims it; a null result ends the volley.
 */
#include "skills/player/SinglePlaySkillFireball.h"

#include "skills/player/SinglePlayMissile.h"

namespace tqv {

Projectile* SinglePlaySkillFireball::Fire(const platform::Vector3& at) {
    SinglePlayMissile* missile = TakeProjectile<SinglePlayMissile>();
    if (missile)
        missile->Init(this, at);
    return missile;
}

}  // namespace tqv
