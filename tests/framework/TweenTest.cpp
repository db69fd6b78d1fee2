/*
 * Drives tweens frame by frame on a hidden element: a test creates the tween, sets its fields,
 * shows the element to start it and then runs whole frames of fixed length. Values are read back
 * from the component that the tween animates, such as the canvas group's alpha or the rect's
 * position. The tests cover delay, end callback, reverse play, ping-pong and the default curve,
 * and how a game time scale of zero affects scaled and unscaled tweens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServiceStateFixture.h"
#include "framework/TimeScale.h"
#include "framework/UITweenAlpha.h"
#include "framework/UITweenColor.h"
#include "framework/UITweenPosition.h"
#include "framework/UITweenScale.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace tqv::test {
namespace {

constexpr float kFrame = 0.02f;

class TweenTest : public ServiceStateFixture {
protected:
    // A hidden element carrying the tween, so the test sets its fields before it starts.
    template <typename Tween>
    Tween& MakeTween(float duration, float delay, UITween::PLAY_TYPE playType = UITween::PLAY_TYPE::Once) {
        // A second call replaces element_, so Show and Alpha then act on the newer element while
        // the older one stays in the scene.
        element_ = platform::GameObject::Create("Element");
        element_->SetActive(false);
        auto* tween = element_->AddComponent<Tween>();
        tween->duration = duration;
        tween->delay = delay;
        tween->playType = playType;
        return *tween;
    }
    void Show() { element_->SetActive(true); }
    float Alpha() const { return element_->GetComponent<platform::CanvasGroup>()->alpha; }
    static void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, since a quotient just under a whole number
        // would otherwise lose one: 0.3 s becomes 15 frames, 0.18 s becomes 9.
        platform::Engine::Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }

    platform::GameObject* element_ = nullptr;
};

TEST_F(TweenTest, OnceAlphaWaitsItsDelayReachesTheEndAndCallsBackOnce) {
    auto& tween = MakeTween<UITweenAlpha>(0.5f, 0.2f);
    int ends = 0;
    tween.onEndTweenCallback.AddListener([&] { ++ends; });
    Show();
    // Showing the element is enough to apply the start value, before a single frame has run.
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Seconds(0.18f);
    EXPECT_FLOAT_EQ(Alpha(), 0);  // still in the delay
    // Now 0.48 s in total, which is 0.28 s into the 0.5 s pass after the 0.2 s delay, so alpha
    // must be between its ends.
    Seconds(0.3f);
    EXPECT_GT(Alpha(), 0.1f);
    EXPECT_LT(Alpha(), 1);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween.IsPlaying());
    Seconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, PausedGameStillAnimatesUnscaledTweensButHoldsTheirDelay) {
    TimeScale::Push(1, 0);
    MakeTween<UITweenAlpha>(0.5f, 0);
    Show();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    MakeTween<UITweenAlpha>(0.5f, 0.2f);
    Show();
    // The delay follows game time even though the animation does not, so two seconds at scale zero
    // do not use up 0.2 s of it.
    Seconds(2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    TimeScale::Pop(1);
    // Game time runs again, and 0.8 s covers the whole delay of 0.2 s and the pass of 0.5 s.
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(TweenTest, ScaledTweenStopsWithGameTime) {
    auto& tween = MakeTween<UITweenAlpha>(0.5f, 0);
    tween.useTimeScale = true;
    Show();
    Seconds(0.1f);
    const float before = Alpha();
    TimeScale::Push(1, 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(Alpha(), before);
    EXPECT_LT(before, 1);
}

TEST_F(TweenTest, PlayReverseMidPassRunsFromTheEndValueDownToTheStart) {
    auto& tween = MakeTween<UITweenPosition>(1, 0);
    tween.to = {100, 0, 0};
    Show();
    Seconds(0.5f);
    auto* rect = element_->GetComponent<platform::RectTransform>();
    EXPECT_GT(rect->AnchoredPosition3D().x, 0);
    EXPECT_LT(rect->AnchoredPosition3D().x, 100);

    tween.PlayReverse();
    // Reversing does not continue from the current position: it jumps to the end value at once and
    // runs a full pass back.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().x, 100);
    Seconds(0.5f);
    EXPECT_LT(rect->AnchoredPosition3D().x, 100);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().x, 0);
}

TEST_F(TweenTest, PingPongAlternatesWithoutDelayBetweenPasses) {
    auto& tween = MakeTween<UITweenScale>(0.5f, 0.3f, UITween::PLAY_TYPE::PingPong);
    tween.to = {2, 2, 2};
    int ends = 0;
    tween.onEndTweenCallback.AddListener([&] { ++ends; });
    Show();
    Seconds(0.3f);  // the delay, once
    std::vector<float> samples;
    // 70 frames are 1.4 s, enough for two full passes of 0.5 s and part of a third, hence at least
    // two turns.
    for (int i = 0; i < 70; ++i) {
        platform::Engine::Step(kFrame);
        samples.push_back(element_->transform().LocalScale().x);
    }
    int turns = 0;
    // The product of two neighbouring differences is negative just where the direction flips: 1.8,
    // 2.0, 1.9 gives -0.1 times 0.2. Equal neighbours give zero and are not counted.
    for (size_t i = 2; i < samples.size(); ++i)
        turns += (samples[i] - samples[i - 1]) * (samples[i - 1] - samples[i - 2]) < 0;
    EXPECT_GE(turns, 2);
    for (float s : samples) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 2);
    }
    // Turning round at the end of a pass does not count as an end for the callback.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, ColourTweenWithoutAnImageWarns) {
    platform::LogCapture log;
    MakeTween<UITweenColor>(0.5f, 0);
    Show();
    Seconds(0.1f);
    EXPECT_TRUE(log.Contains("This Component need Image Component!"));
}

TEST_F(TweenTest, DefaultCurveEasesButEndsExactly) {
    auto& tween = MakeTween<UITweenAlpha>(1, 0);
    EXPECT_FLOAT_EQ(tween.GetAnimationCurveValue(0), 0);
    EXPECT_FLOAT_EQ(tween.GetAnimationCurveValue(1), 1);
    // Input outside 0 to 1 is clamped, so a frame that overshoots the duration still lands on the
    // end value.
    EXPECT_FLOAT_EQ(tween.GetAnimationCurveValue(1.3f), 1);
    EXPECT_FLOAT_EQ(tween.GetAnimationCurveValue(-0.2f), 0);
    EXPECT_NEAR(tween.GetAnimationCurveValue(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(tween.GetAnimationCurveValue(0.25f), 0.25f + 0.1f);
}

}  // namespace
}  // namespace tqv::test
