/*
 * Sets up, ages and applies a strike that stands still once placed. Init ties it to a skill and
 * works out position, turn and size from the buddy and the skill; Proc then counts its lifetime,
 * and contacts pass through BuddyHit to hurt living mobs.
 */
#include "skills/buddy/BuddyStrike.h"

#include <algorithm>
#include <cmath>

#include "battle/Buddy.h"
#include "battle/BuddySkill.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"

namespace tqv {

// The offset is toTarget times the range, so the strike stands exactly at the range only for a
// unit vector. With no skill or no owner it ends before anything is placed.
void BuddyStrike::Init(BuddySkill* skill, float lifetime, const platform::Vector3& toTarget) {
    skill_ = skill;
    duration = lifetime;
    curDestroyTime = 0;
    Buddy* buddy = skill ? skill->Owner() : nullptr;
    if (!buddy) {
        Destroy();
        return;
    }
    transform().SetPosition(buddy->transform().Position() + toTarget * skill->Range() +
                            platform::Vector3{0, raise_, 0});
    transform().SetEulerAngles({pitch_, Yaw(toTarget), 0});
    const float scale = skill->Size();
    transform().SetLocalScale({scale, scale, scale});
}

void BuddyStrike::Proc() {
    if (isDestroy)
        return;
    // The test comes before the addition: with a duration of 0.5 and frames of 0.2 the time runs
    // 0.2, 0.4, 0.6, and the fourth call ends the strike.
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void BuddyStrike::OnCollideBegin(platform::Collider& other) {
    Mob* mob = BuddyHit::LivingMob(other);
    if (mob && skill_)
        BuddyHit::Hit(*mob, *skill_, hitSound_);
}

float BuddyStrike::Yaw(const platform::Vector3& direction) {
    const platform::Vector3 left{-1, 0, 0};
    const float length = direction.Magnitude();
    // A direction with almost no length has no angle, and dividing by it would spoil the cosine.
    if (length < 1e-6f)
        return 0;
    // Rounding can carry the quotient just past 1, where acos gives no number.
    const float cosine = std::clamp(platform::Vector3::Dot(left, direction) / length, -1.0f, 1.0f);
    const float yaw = std::acos(cosine) * 180.0f / 3.14159265358979f;
    // acos covers only 0 to 180, so the sign of z picks the side: {0, 0, 1} gives 90 and {0, 0,
    // -1} gives 270.
    return direction.z < 0 ? 360 - yaw : yaw;
}

}  // namespace tqv
