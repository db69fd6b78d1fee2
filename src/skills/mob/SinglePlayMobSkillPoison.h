#pragma once
// The mob's poison: count puddles at once, each at a random offset of up to spread from the
// character on each ground axis; a puddle warns for limitTime, then hurts on a tick for duration.
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobPoison.h"

namespace tqv {

class SinglePlayMobSkillPoison : public ListKeepingMobSkill<SinglePlayMobPoison> {
public:
    SinglePlayMobSkillPoison() : ListKeepingMobSkill(SinglePlayMobPoison::kPoolKey, 1) {}

    void Active() override { MakePoison(); }
    void RemovePoison(SinglePlayMobPoison* poison) { Remove(poison); }

    int count = 5;
    float spread = 3;
    float limitTime = 1.5f;
    float duration = 5;
    float ticTime = 0.2f;

private:
    void MakePoison();
};

}  // namespace tqv
