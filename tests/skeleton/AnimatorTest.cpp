/*
 * Steps an Animator through a small hand-written skeleton and checks which state it is in and
 * which events it fires. SetUp puts the Animator and a Listener on the same object, so an event
 * reaches the listener as well as the onEvent callback. Clips move on when a test calls
 * Engine::Step or Advance, which makes the timing exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ResetRegistry.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

// Hears the events of the animator on its object, as a unit's event listener does.
class Listener : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& eventName) override { heard.push_back(eventName); }
    Names heard;
};

// The attack leads on to idle and has its event at 0.2 of its 0.5 seconds. The die clip neither
// loops nor names a next clip, and its event sits exactly at its end, so it must fire on the last
// instant.
const char* kUnit = R"({
  "bones": ["root"],
  "animations": [{"name": "idle", "duration": 1, "loop": true},
                 {"name": "run", "duration": 0.6, "loop": true},
                 {"name": "attack", "duration": 0.5, "next": "idle", "events": [{"time": 0.2, "name": "PlayEffect"}]},
                 {"name": "die", "duration": 0.8, "events": [{"time": 0.8, "name": "Destroy"}]}],
  "animator": {"entry": "idle", "triggers": {"isAtk": "attack", "isDie": "die"},
               "bools": {"isMove": {"true": "run", "false": "idle"}}}
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        tqv::base::ResetRegistry::ResetAll();
        GameObject* body = GameObject::Create("Body");
        animator = body->AddComponent<Animator>();
        listener = body->AddComponent<Listener>();
        data = SkeletonData::FromJson("unit", kUnit);
        ASSERT_TRUE(data);
        animator->UseSkeleton(*data);
    }
    void TearDown() override { tqv::base::ResetRegistry::ResetAll(); }

    Animator* animator = nullptr;
    Listener* listener = nullptr;
    std::shared_ptr<SkeletonData> data;
};

TEST_F(AnimatorTest, AttackTriggerFiresItsEventOnTheTimerAndReturnsToTheMoveState) {
    EXPECT_EQ(animator->CurrentState(), "idle");
    Names toCallback;
    animator->onEvent = [&toCallback](const std::string& e) { toCallback.push_back(e); };

    animator->SetTrigger("isAtk");
    EXPECT_EQ(animator->CurrentState(), "attack");
    EXPECT_FALSE(animator->IsTriggerSet("isAtk"));  // used by the transition
    Engine::Step(0.1f);
    EXPECT_TRUE(listener->heard.empty());
    // 0.1 + 0.15 = 0.25 seconds, just past the event at 0.2.
    Engine::Step(0.15f);
    EXPECT_EQ(listener->heard, Names{"PlayEffect"});
    EXPECT_EQ(toCallback, Names{"PlayEffect"});

    // Moving when the attack ends: the attack gives way to the run, not to idle.
    animator->SetBool("isMove", true);
    EXPECT_EQ(animator->CurrentState(), "attack");
    // Brings the attack to 0.55 seconds, past its length of 0.5. The bool set before this did not
    // cut the clip short; it decides where the clip leads when it ends.
    Engine::Step(0.3f);
    EXPECT_EQ(animator->CurrentState(), "run");
    animator->SetBool("isMove", false);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(listener->heard, Names{"PlayEffect"});
}

TEST_F(AnimatorTest, DeathPlaysOnceFiresDestroyAndHolds) {
    animator->SetTrigger("isDie");
    Engine::Step(2.0f);  // one long frame passes the whole clip
    EXPECT_EQ(listener->heard, Names{"Destroy"});
    Engine::Step(2.0f);
    EXPECT_EQ(listener->heard, Names{"Destroy"});
    EXPECT_EQ(animator->CurrentState(), "die");
    animator->SetBool("isMove", true);  // not from the death state
    EXPECT_EQ(animator->CurrentState(), "die");
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheClipAndStatesWithoutClipsAreOnlyRecorded) {
    animator->SetTrigger("isAtk");
    // The clip does not move at speed 0, so the step of 1.0 adds nothing, and the 0.25 at normal
    // speed is what passes the event.
    animator->speed = 0;
    Engine::Step(1.0f);
    EXPECT_TRUE(listener->heard.empty());
    animator->speed = 1;
    Engine::Step(0.25f);
    EXPECT_EQ(listener->heard, Names{"PlayEffect"});

    animator->SetTrigger("isHit");  // no transition: stays set
    EXPECT_TRUE(animator->IsTriggerSet("isHit"));
    // No clip has this name: the call is recorded, but the attack stays the current state.
    animator->Play("Popup");
    EXPECT_EQ(animator->LastPlayed()->state, "Popup");
    EXPECT_EQ(animator->CurrentState(), "attack");
}

TEST_F(AnimatorTest, HandMadeClipFiresFromItsNormalizedStart) {
    Animator* other = GameObject::Create("Other")->AddComponent<Animator>();
    Names heard;
    other->onEvent = [&heard](const std::string& e) { heard.push_back(e); };
    // The events are listed out of time order but fire in it.
    other->AddClip({"swing", 1.0f, false, "", {{0.8f, "late"}, {0.0f, "start"}, {0.4f, "mid"}}});
    // Starts halfway, so the events at 0.0 and 0.4 already lie behind and stay silent; the later
    // play from the beginning includes the one at 0.0.
    other->Play("swing", 0, 0.5f);
    other->Advance(1.0f);
    EXPECT_EQ(heard, (Names{"late"}));
    other->Play("swing");
    other->Advance(0.5f);
    EXPECT_EQ(heard, (Names{"late", "start", "mid"}));
}

TEST_F(AnimatorTest, HistoriesKeepTheLastEntriesOnly) {
    animator->historyLimit = 8;
    // Makes 18000 rounds, the last numbered 17999. That number is odd, so isHit is the last
    // trigger, and the eight states kept run from 17992 to 17999.
    for (int i = 0; i < 30 * 60 * 10; ++i) {  // a long run's worth of attacks
        animator->SetTrigger(i % 2 ? "isHit" : "isIdle");
        animator->Play("state" + std::to_string(i));
    }
    EXPECT_EQ(animator->TriggerHistory().size(), 8u);
    EXPECT_EQ(animator->TriggerHistory().back(), "isHit");
    ASSERT_EQ(animator->PlayedStates().size(), 8u);
    EXPECT_EQ(animator->PlayedStates().front().state, "state17992");
    EXPECT_EQ(animator->LastPlayed()->state, "state17999");
}

}  // namespace
}  // namespace platform
