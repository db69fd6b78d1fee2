#include "framework/UITween.h"

#include <algorithm>

#include "platform/Time.h"

namespace tqv {

float UITween::GetAnimationCurveValue(float time) const {
    return std::clamp(animationCurve.Evaluate(time), 0.0f, 1.0f);
}

void UITween::OnValidate() {
    duration = std::max(duration, 0.0f);
    delay = std::max(delay, 0.0f);
}

void UITween::OnEnable() {
    Restart(true);
}

void UITween::PlayReverse() {
    Restart(false);
}

void UITween::Restart(bool isForward) {
    if (runningRoutine_.Running())
        StopRoutine(runningRoutine_);
    runningRoutine_ = StartRoutine(Play(isForward));
}

platform::Routine UITween::Play(bool isForward) {
    SetValue(isForward ? 0.0f : 1.0f);
    co_await platform::WaitForSeconds{delay};
    while (true) {
        float x = 0;
        while (x < 1) {
            const float frameTime =
                useTimeScale ? platform::Time::DeltaTime() : platform::Time::UnscaledDeltaTime();
            // A zero duration finishes the pass at once.
            x = duration > 0 ? x + frameTime / duration : 1;
            SetValue(isForward ? x : 1 - x);
            co_await platform::WaitForFrame{};
        }
        if (playType == PLAY_TYPE::PingPong) {
            isForward = !isForward;
            continue;
        }
        if (playType == PLAY_TYPE::Loop)
            continue;
        break;
    }
    runningRoutine_.Reset();
    onEndTweenCallback.Invoke();
}

}  // namespace tqv
