/*
 * Puts a strike in front of its character, turns and scales it, and ends it when its time is up.
 * Place stores the launcher and resets the clock that Proc advances; OnDestroyed uses the same
 * launcher to take the strike off its list. Contacts are left to the subclasses.
 */
#include "skills/player/beat/PlacedStrike.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/SinglePlayer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

// Facing (-1, 0, 0) gives 0, (0, 0, 1) gives 90, (1, 0, 0) gives 180 and (0, 0, -1) gives 270. A
// facing of almost no length gives 0, which avoids dividing by zero.
float PlacedStrike::FacingYaw(const platform::Vector3& facing) {
    const platform::Vector3 from{-1, 0, 0};
    const float length = facing.Magnitude();
    if (length < 1e-5f)
        return 0;
    // Rounding can push the quotient slightly beyond 1, where acos would return NaN.
    const float cosine = std::clamp(platform::Vector3::Dot(from, facing) / length, -1.0f, 1.0f);
    const float yaw = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    return facing.z < 0 ? 360 - yaw : yaw;
}

void PlacedStrike::Place(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing,
                         float pitch, float lift) {
    launcher_ = launcher;
    duration = standSeconds;
    curDestroyTime = 0;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    SetSkillLevelData(launcher->levelData);
    transform().SetPosition(launcher->owner->transform().Position() + facing * launcher->Range() +
                            platform::Vector3{0, lift, 0});
    transform().SetRotation(platform::Quaternion::Euler({pitch, FacingYaw(facing), 0}));
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
}

void PlacedStrike::Proc() {
    if (isDestroy)
        return;
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void PlacedStrike::OnDestroyed() {
    if (launcher_)
        launcher_->RemoveProjectile(this);
}

}  // namespace tqv
