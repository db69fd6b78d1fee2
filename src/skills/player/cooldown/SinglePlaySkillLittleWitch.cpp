/*
 * Drives a companion that trails the character and shoots in timed periods. Init picks its place
 * and missile by witch type, ResetSkill derives the interval between shots, and MakeSkill opens a
 * firing period. Proc then moves the witch, turns the aim and spends that period, calling
 * MakeMissile whenever an interval has passed.
 */
#include "skills/player/cooldown/SinglePlaySkillLittleWitch.h"

#include <cmath>

#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayWitchMissile.h"

namespace tqv {
namespace {

// The witch moves at 80 percent of the stat speed: at speed 5 it covers 4 units a second.
constexpr float kFollowSpeedRate = 0.8f;
constexpr float kFlipThreshold = 0.1f;
constexpr float kMissileEndHeight = 0.75f;

}  // namespace

std::string SinglePlaySkillLittleWitch::MissileKey(WitchType type) {
    switch (type) {
        case WitchType::Black:
            return std::string(kMissileKeyPrefix) + "Black";
        case WitchType::Purple:
            return std::string(kMissileKeyPrefix) + "Purple";
        case WitchType::Haze:
            return std::string(kMissileKeyPrefix) + "Haze";
    }
    return {};
}

void SinglePlaySkillLittleWitch::Init(SinglePlayer* o, int id, int lvl) {
    CooldownLauncher::Init(o, id, lvl);
    switch (witchType) {
        // Offsets from the character's position; Black and Purple mirror each other in x, and Haze
        // sits higher in the middle.
        case WitchType::Black:
            pos = {-0.6f, 1.0f, 0.6f};
            break;
        case WitchType::Purple:
            pos = {0.6f, 1.0f, 0.6f};
            break;
        case WitchType::Haze:
            pos = {0.0f, 1.2f, 0.5f};
            break;
        default:
            Log::Error("SinglePlaySkillLittleWitch: unknown witch type", static_cast<int>(witchType));
    }
    // The constructor could pass only the bare prefix, so the full key has to be set before the
    // first missile is taken.
    SetProjectileKey(MissileKey(witchType));
    if (owner)
        transform().SetPosition(owner->transform().Position() + pos);
}

void SinglePlaySkillLittleWitch::ResetSkill() {
    const float shots = Count();
    if (shots <= 0) {
        Log::Error("SinglePlaySkillLittleWitch: no shots in a firing period, never fires", skillId, shots);
        // No shot timer reaches infinity, so a period can open and close without a shot.
        tic = std::numeric_limits<float>::infinity();
        return;
    }
    // A Duration of 3 with 6 shots gives one every 0.5 seconds.
    tic = Duration() / shots;
}

void SinglePlaySkillLittleWitch::MakeSkill() {
    // The timer starts from zero, so the first shot comes one interval after the period opens.
    curTic = 0;
    curDuration = 0;
    isMake = true;
    curCooltime = 0;
}

void SinglePlaySkillLittleWitch::Proc() {
    PlayerSkill::Proc();
    // Advances per call and not per second, also between firing periods, so each period picks up
    // the sweep where it stands.
    ang += angleAdd;
    const float dt = platform::Time::DeltaTime();
    if (owner) {
        const platform::Vector3 place = owner->transform().Position() + pos;
        const platform::Vector3 offset = place - transform().Position();
        // Both limits are compared with squared lengths: the witch sets off at about 0.45 units
        // from its place and stops within about 0.32. The gap between them keeps it from starting
        // and stopping on every small step.
        if (!isMove && offset.SqrMagnitude() >= maxDist)
            isMove = true;
        if (isMove) {
            if (offset.SqrMagnitude() < minDist) {
                isMove = false;
            } else {
                const platform::Vector3 d = offset.Normalized();
                FlipX(d);
                transform().Translate(d * (StatManager::Instance().Speed() * kFollowSpeedRate * dt));
            }
        }
    }
    if (isMake) {
        curDuration += dt;
        if (curTic >= tic) {
            MakeMissile();
            // Subtracting instead of zeroing carries the overshoot on: at an interval of 0.5, a
            // timer at 0.52 leaves 0.02 towards the next shot.
            curTic -= tic;
        } else {
            curTic += dt;
        }
    }
    // Tested after the shot, so one that is due in the closing step still goes out.
    if (curDuration >= Duration())
        isMake = false;
    SkillProc();
    RemoveProc();
}

void SinglePlaySkillLittleWitch::ClearProc() {
    CooldownLauncher::ClearProc();
    gameObject().SetActive(false);
}

void SinglePlaySkillLittleWitch::RemoveWitchMissile(SinglePlayWitchMissile* missile) {
    RemoveProjectile(missile);
}

void SinglePlaySkillLittleWitch::FlipX(const platform::Vector3& d) {
    // For a unit direction this leaves the facing alone within about 6 degrees of straight along
    // the field, where small changes in x would make the witch flicker.
    if (std::fabs(d.x) < kFlipThreshold)
        return;
    platform::Vector3 scale = transform().LocalScale();
    // Only the sign changes; taking the absolute value first keeps repeated calls from flipping it
    // back.
    scale.x = (d.x > 0 ? -1.0f : 1.0f) * std::fabs(scale.x);
    transform().SetLocalScale(scale);
}

void SinglePlaySkillLittleWitch::MakeMissile() {
    switch (witchType) {
        case WitchType::Black:
            Fire(ang);
            break;
        case WitchType::Purple:
            Fire(-ang);
            break;
        case WitchType::Haze:
            // Haze takes two missiles for each shot, mirrored about the forward axis.
            Fire(ang);
            Fire(-ang);
            break;
    }
}

void SinglePlaySkillLittleWitch::Fire(float degrees) {
    auto* missile = TakeProjectile<SinglePlayWitchMissile>();
    if (!missile)
        return;
    const platform::Vector3 d =
        platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up()) * platform::Vector3::Forward();
    const platform::Vector3 start = transform().Position();
    const float range = Range();
    // The end height is fixed, whatever height the witch floats at.
    missile->Init(start, {start.x + d.x * range, kMissileEndHeight, start.z + d.z * range}, this);
    AddLive(missile);
}

}  // namespace tqv
