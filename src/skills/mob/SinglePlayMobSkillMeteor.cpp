/*
 * Drops meteors one after another from a wave routine, choosing the point anew for each, so a
 * moving character or mob is followed from one meteor to the next. It does not ask whether the
 * character still lives, so a death does not cut the wave short.
 */
#include "skills/mob/SinglePlayMobSkillMeteor.h"

#include "battle/IngameMap.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobSkillMeteor::Active() {
    StartWave(MakeMeteor());
}

// A missing owner, character, manager or map leads to the origin instead of a failure.
platform::Vector3 SinglePlayMobSkillMeteor::TargetPoint() const {
    switch (target) {
        case ETarget::Player:
            if (const SinglePlayer* player = AnyTarget())
                return player->transform().Position();
            break;
        case ETarget::Mob:
            if (owner)
                return owner->transform().Position();
            break;
        case ETarget::Random:
            if (const PlayManager* manager = owner ? owner->SinglePlayManager() : nullptr;
                manager && manager->GetIngameMap())
                return manager->GetIngameMap()->GetRandomPosInRange();
            break;
    }
    return {};
}

platform::Routine SinglePlayMobSkillMeteor::MakeMeteor() {
    for (int i = 0; i < count; ++i) {
        SinglePlayMobMeteor* meteor = Make();
        if (!meteor)
            co_return;
        const platform::Vector3 point = TargetPoint();
        // Only x and z come from the target; the height is fixed at 0.5, whatever height the
        // target has.
        meteor->Init(this, {point.x, 0.5f, point.z});
        co_await platform::WaitForSeconds{delay};
    }
}

}  // namespace tqv
