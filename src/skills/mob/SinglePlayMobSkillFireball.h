#pragma once
// The mob's fireball fan: count volleys, FireballDelay apart, of fireballCount fireballs fanned
// around the direction of the character, the first straight at it.
#include "platform/Routine.h"
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobFireball.h"

namespace tqv {

class SinglePlayMobSkillFireball : public ListKeepingMobSkill<SinglePlayMobFireball> {
public:
    SinglePlayMobSkillFireball() : ListKeepingMobSkill(SinglePlayMobFireball::kPoolKey, 10) {}

    void Active() override;
    // Stops the volleys still to come; fireballs in flight fly on.
    void Cancle(Mob* mob) override;
    void RemoveFireball(SinglePlayMobFireball* fireball) { Remove(fireball); }

    // The offset in degrees of fireball i of a fan: 0, +step, -step, +2 step, -2 step, ...
    static float FanOffset(int i, float step);

    int count = 3;
    float angle = 90;
    int fireballCount = 20;
    float FireballDelay = 0.2f;

private:
    platform::Routine MakeFireball();
};

}  // namespace tqv
