/*
 * Adds a safe square to the common strike: Init places the marker and stores the square's corners,
 * and the base's contact handling asks Spares before it hurts anyone. The corners are taken once,
 * so moving the marker later does not move the square.
 */
#include "skills/mob/SinglePlayMobThunder.h"

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillThunder.h"

namespace tqv {

void SinglePlayMobThunder::Init(SinglePlayMobSkillThunder* skill, const platform::Vector3& center,
                                const platform::Vector3& scale, const platform::Vector3& safeCenter) {
    skillThunder = skill;
    Begin(center, scale, skill ? skill->limitTime : 0);
    // Without a marker the half size stays zero and the square shrinks to the single point
    // safeCenter.
    platform::Vector3 half{};
    if (goSafeZoneEffect) {
        goSafeZoneEffect->transform().SetPosition(safeCenter);
        half = goSafeZoneEffect->transform().LossyScale() * 5;
    }
    // The corners keep ground z in their y. A marker scale of 1 around x = 2, z = 3 gives x from
    // -3 to 7 and z from -2 to 8.
    safeStartPos = {safeCenter.x - half.x, safeCenter.z - half.y};
    safeEndPos = {safeCenter.x + half.x, safeCenter.z + half.y};
}

bool SinglePlayMobThunder::InSafeZone(const platform::Vector3& point) const {
    return point.x >= safeStartPos.x && point.x <= safeEndPos.x && point.z >= safeStartPos.y &&
           point.z <= safeEndPos.y;
}

bool SinglePlayMobThunder::Spares(const SinglePlayer& player) const {
    // The character's position decides, not its collider, so one standing just inside the edge is
    // spared entirely.
    return InSafeZone(player.transform().Position());
}

float SinglePlayMobThunder::Damage() const {
    return skillThunder ? skillThunder->damage : 0;
}

void SinglePlayMobThunder::LeaveSkill() {
    if (skillThunder)
        skillThunder->Forget(this);
}

}  // namespace tqv
