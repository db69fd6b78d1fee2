/*
 * Carries a bomb along an arc and sets it off when its fuse has burnt. Launch stores the start and
 * end as offsets from a lowered centre, and Fly turns the fuse time into a point between those
 * offsets. Update does not call Fly itself: it calls the kind's Step, which decides how the bomb
 * moves.
 */
#include "skills/player/cooldown/ArcBomb.h"

#include <algorithm>
#include <cmath>

#include "battle/PlayerSkill.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

platform::Vector3 ArcBomb::ArcCenter(const platform::Vector3& start, const platform::Vector3& end) {
    platform::Vector3 center = (start + end) * 0.5f;
    // With the centre exactly on the midpoint the two offsets would be opposite, and no plane of
    // turning would be defined. Lowering it tips both upwards, so the turn passes over the top.
    // From (0,0,0) to (10,0,0) the centre is (5,-0.1,0).
    center.y -= 0.01f * platform::Vector3::Distance(start, end);
    return center;
}

platform::Vector3 ArcBomb::ArcOffset(const platform::Vector3& from, const platform::Vector3& to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    // An offset this short has no usable direction, as when start and end coincide, so the point
    // is interpolated straight.
    if (fromLength < 1e-5f || toLength < 1e-5f)
        return platform::Vector3::Lerp(from, to, t);
    const platform::Vector3 a = from / fromLength;
    const platform::Vector3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = std::clamp(platform::Vector3::Dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    // The weights divide by the sine, so a sine near 0 takes the straight blend instead. At a
    // right angle and t 0.5 both weights are about 0.707, which keeps the direction at unit
    // length.
    const platform::Vector3 direction =
        sine < 1e-5f ? platform::Vector3::Lerp(a, b, t).Normalized()
                     : a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
    return direction * (fromLength + (toLength - fromLength) * t);
}

void ArcBomb::Launch(PlayerSkill* launcher, float fuse, const platform::Vector3& start,
                     const platform::Vector3& end) {
    skill = launcher;
    bombDelay = fuse;
    transform().SetPosition(start);
    centerPos = ArcCenter(start, end);
    startPos = start - centerPos;
    endPos = end - centerPos;
    curBombDelay = 0;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    sphereTrigger = gameObject().GetComponent<platform::SphereCollider>();
    if (!sphereTrigger)
        Log::Error(std::string(name_) + ": no sphere trigger");
    if (bombSpeed * fuse <= 0)
        Log::Error(std::string(name_) + ": no flight time; the bomb lands at once", fuse);
    SoundManager::PlayOneShotSFX(sound_, transform().Position(), &transform());
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void ArcBomb::Update() {
    if (isDestroy)
        return;
    // Tested before the fuse grows, so the blast comes on the frame after the one that passes
    // bombDelay.
    if (curBombDelay > bombDelay) {
        Explosion();
        return;
    }
    const float dt = platform::Time::DeltaTime();
    Step(dt);
    curBombDelay += dt;
}

void ArcBomb::Fly() {
    const float flight = FlightSeconds();
    // With bombSpeed 0.5 and a fuse of 2 s the flight takes 1 s: t is 0.5 at 0.5 s and stays 1
    // from 1 s on. A flight of 0 skips the division.
    const float t = flight > 0 ? std::clamp(curBombDelay / flight, 0.0f, 1.0f) : 1;
    transform().SetPosition(centerPos + ArcOffset(startPos, endPos, t));
}

void ArcBomb::OnDestroyed() {
    ObjectPoolManager::Instance().Return(poolKey_, &gameObject());
}

}  // namespace tqv
