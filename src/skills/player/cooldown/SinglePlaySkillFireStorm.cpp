/*
 * Keeps a ring of pooled balls through two lists of handles: the live balls, which Proc steps, and
 * the ended ones, which RemoveTornado queues and RemoveProc takes out of the live list. Each Proc
 * fills the ring first, then steps the balls, then prunes.
 */
#include "skills/player/cooldown/SinglePlaySkillFireStorm.h"

#include <algorithm>
#include <string>

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayFireStorm.h"

namespace tqv {

void SinglePlaySkillFireStorm::Proc() {
    MakeSkill();
    // RemoveTornado only appends to the other list, so a ball that reports its end from inside
    // this loop does not shift the entries being walked.
    for (std::size_t i = 0; i < singlePlayFireStorms.size(); ++i)
        if (SinglePlayFireStorm* ball = singlePlayFireStorms[i].Get())
            ball->Proc();
    RemoveProc();
}

void SinglePlaySkillFireStorm::MakeSkill() {
    // Falling short adds a full ring, not the difference: with 3 balls live and a Count of 4, four
    // more join and 7 are live, after which this test holds again.
    if (!owner || static_cast<float>(LiveCount()) >= Count())
        return;
    static const std::string launchSound = kLaunchSound;
    SoundManager::PlayOneShotSFX(launchSound, owner->transform().Position(), &owner->transform());
    const float n = Count();
    for (int b = 0; static_cast<float>(b) < n; ++b) {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kBallKey);
        if (!object) {
            Log::Error("SinglePlaySkillFireStorm: no ball", kBallKey);
            return;
        }
        auto* ball = object->GetComponent<SinglePlayFireStorm>();
        if (!ball) {
            Log::Error("SinglePlaySkillFireStorm: not a ball", kBallKey);
            // Nothing else holds the object at this point, so it has to go back to the pool here.
            ObjectPoolManager::Instance().Return(kBallKey, object);
            return;
        }
        ball->Init(this, static_cast<float>(b) * 360 / n, duration);
        // The pool may hand out a ball whose old handle is still listed. Dropping that handle
        // first keeps the ball listed once; otherwise Proc would step it twice a frame.
        std::erase_if(singlePlayFireStorms, [ball](const auto& live) { return live.Get() == ball; });
        singlePlayFireStorms.push_back(platform::Handle<SinglePlayFireStorm>(ball));
    }
}

void SinglePlaySkillFireStorm::ClearProc() {
    PlayerSkill::ClearProc();
    for (std::size_t i = 0; i < singlePlayFireStorms.size(); ++i)
        if (SinglePlayFireStorm* ball = singlePlayFireStorms[i].Get())
            ball->Destroy();
    RemoveProc();
}

void SinglePlaySkillFireStorm::RemoveTornado(SinglePlayFireStorm* ball) {
    if (ball)
        removeSinglePlayFireStorms.push_back(platform::Handle<SinglePlayFireStorm>(ball));
}

std::size_t SinglePlaySkillFireStorm::LiveCount() const {
    // Counts handles that still resolve, so a ball queued for removal is included until RemoveProc
    // runs.
    return static_cast<std::size_t>(std::count_if(singlePlayFireStorms.begin(), singlePlayFireStorms.end(),
                                                  [](const auto& ball) { return ball.Get(); }));
}

// The balls are already back in the pool; only the live list forgets them.
void SinglePlaySkillFireStorm::RemoveProc() {
    for (const auto& removed : removeSinglePlayFireStorms) {
        const SinglePlayFireStorm* ball = removed.Get();
        // If the queued handle no longer resolves, ball is null and this drops the dead handles,
        // which the last erase would do anyway.
        std::erase_if(singlePlayFireStorms, [ball](const auto& live) { return live.Get() == ball; });
    }
    removeSinglePlayFireStorms.clear();
    std::erase_if(singlePlayFireStorms, [](const auto& live) { return !live.Get(); });
}

}  // namespace tqv
