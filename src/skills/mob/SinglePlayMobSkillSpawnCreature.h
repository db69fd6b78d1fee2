#pragma once
// The mob's summon: creatureCount mobs of type "creature" of the record creatureId, each one unit
// from the mob in its own random direction, with the given hp and attack rates.
#include "skills/mob/SinglePlayMobSkillKind.h"

namespace tqv {

class SinglePlayMobSkillSpawnCreature : public SinglePlayMobSkillKind {
public:
    static constexpr const char* kCreatureType = "creature";

    void Active() override { SpawnCreature(); }

    int creatureId = 0;
    float creatureHP = 1;
    float creatureDamage = 1;
    int creatureCount = 0;

private:
    void SpawnCreature();
};

}  // namespace tqv
