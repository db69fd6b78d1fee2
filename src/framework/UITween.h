#pragma once
// Base of the screen-element tweens: timing (delay, duration, easing curve, once / loop / ping-pong,
// scaled or unscaled time, end callback) for one property that each kind sets from the eased value.
// A tween starts forward whenever its object is enabled and stops with it.
//
// The delay always runs on scaled game time, so a paused game (time scale 0) holds a tween in its
// delay; the passes run on unscaled time unless useTimeScale is set.
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace tqv {

class UITween : public platform::Component {
public:
    enum class PLAY_TYPE { Once = 0, Loop = 1, PingPong = 2 };

    PLAY_TYPE playType = PLAY_TYPE::Once;
    platform::AnimationCurve animationCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}};
    float duration = 1;
    float delay = 0;
    // Runs when a Once tween finishes.
    platform::Event<> onEndTweenCallback;
    bool useTimeScale = false;

    // The curve's value at the progress, clamped to [0, 1].
    float GetAnimationCurveValue(float time) const;
    // Stops the running pass and plays backwards from the end value.
    void PlayReverse();
    bool IsPlaying() const { return runningRoutine_.Running(); }
    // Raises duration and delay to at least 0, as the editor does after an edit.
    void OnValidate();

    void OnEnable() override;

protected:
    // Applies the eased value for the progress (0 = start value, 1 = end value).
    virtual void SetValue(float time) = 0;

private:
    platform::Routine Play(bool isForward);
    void Restart(bool isForward);

    platform::RoutineHandle runningRoutine_;
};

}  // namespace tqv
