/*
 * Parses small JSON documents into SkeletonData and checks what the parser keeps, rejects and
 * logs, then plays the parsed data through a SkeletonAnimation component. Most component tests
 * start from MakeSkeleton, which parses kDoc and attaches the result to a fresh GameObject. Skin
 * tests read the outcome as a map from slot to attachment, while playback tests collect event
 * names through callbacks. Time is moved either directly with Advance or through Engine::Step, so
 * no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/TextAsset.h"

namespace platform {
namespace {

// The tests depend on details of this document: "hand" is a bare string instead of an object,
// "hat" has no attachment of its own, no skin but "gear/Sword" covers "weapon", and the attack
// events are stored out of time order. Changing any of them changes expected values below.
const char* kDoc = R"({
  "skeleton": "hero",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, "hand"],
  "slots": [{"name": "body", "bone": "body", "attachment": "body_0"},
            {"name": "hat", "bone": "body"},
            {"name": "weapon", "bone": "hand", "attachment": "stick"}],
  "skins": [{"name": "base", "attachments": {"body": "body_1", "hat": "cap"}},
            {"name": "#full/1", "attachments": {"body": "robe", "hat": "hood"}},
            {"name": "gear/Sword", "attachments": {"weapon": "sword"}}],
  "animations": [{"name": "attack", "duration": 1.0,
                  "events": [{"time": 0.5, "name": "hit"}, {"time": 0, "name": "swing"}, {"time": 1.0, "name": "end"}]},
                 {"name": "idle", "duration": 2, "loop": true}]
})";

class SkeletonTest : public ::testing::Test {
protected:
    // Registered state is reset on both sides of a test, so nothing carries over in either
    // direction.
    void SetUp() override { tqv::base::ResetRegistry::ResetAll(); }
    void TearDown() override { tqv::base::ResetRegistry::ResetAll(); }

    // Parses kDoc anew on each call and replaces data_, so skins looked up through data_ belong to
    // the same data as the skeleton made last.
    SkeletonAnimation* MakeSkeleton() {
        data_ = SkeletonData::FromJson("hero", kDoc);
        auto* skeleton = GameObject::Create("Hero")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(data_);
        return skeleton;
    }

    std::shared_ptr<SkeletonData> data_;
};

TEST_F(SkeletonTest, ReadsBonesSlotsSkinsAndAnimationsInStoredOrder) {
    auto data = SkeletonData::FromJson("hero", kDoc);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Bones(), (std::vector<std::string>{"root", "body", "hand"}));
    EXPECT_EQ(data->Slots(), (std::vector<std::string>{"body", "hat", "weapon"}));
    EXPECT_EQ(data->FindSlotIndex("weapon"), 2);
    // A missing slot gives -1, whereas a found one gives its position in stored order.
    EXPECT_EQ(data->FindSlotIndex("cape"), -1);
    ASSERT_EQ(data->Skins().size(), 3u);
    EXPECT_EQ(data->Skins()[1].Name(), "#full/1");
    ASSERT_TRUE(data->FindSkin("gear/Sword"));
    EXPECT_EQ(*data->FindSkin("gear/Sword")->GetAttachment("weapon"), "sword");
    EXPECT_FALSE(data->FindSkin("gear/Axe"));
    const SkeletonAnimationData* attack = data->FindAnimation("attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->duration, 1.0f);
    ASSERT_EQ(attack->events.size(), 3u);
    EXPECT_EQ(attack->events[0].name, "swing");  // sorted by time
    EXPECT_FALSE(data->FindAnimation("run"));
}

TEST_F(SkeletonTest, MalformedDocumentsGiveNoneAndAreLogged) {
    struct Case {
        const char* what;
        const char* json;
        // A fragment specific to the fault, so a document rejected for some other reason fails the
        // case.
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", "{ bones", "not a JSON object"},
        {"an array", "[]", "not a JSON object"},
        {"no bones", R"({"slots": []})", "\"bones\""},
        {"bone twice", R"({"bones": ["root", "root"]})", "twice"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown parent"},
        {"slot on unknown bone", R"({"bones": ["root"], "slots": [{"name": "s", "bone": "x"}]})",
         "unknown bone"},
        {"skin of unknown slot",
         R"({"bones": ["root"], "skins": [{"name": "k", "attachments": {"s": "a"}}]})", "unknown slot"},
        {"skins not a list", R"({"bones": ["root"], "skins": {"k": {}}})", "\"skins\""},
        {"negative duration", R"({"bones": ["root"], "animations": [{"name": "a", "duration": -1}]})",
         "duration"},
        {"event after the end",
         R"({"bones": ["root"], "animations": [{"name": "a", "duration": 1, "events": [{"time": 2, "name": "e"}]}]})",
         "event"},
        {"animator to unknown state",
         R"({"bones": ["root"], "animations": [], "animator": {"triggers": {"isAtk": "attack"}}})", "isAtk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so a line logged by an earlier document cannot satisfy this
        // one's checks.
        LogCapture log;
        EXPECT_FALSE(SkeletonData::FromJson("bad", c.json));
        EXPECT_TRUE(log.ContainsError("Skeleton data bad is malformed"));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(SkeletonTest, AssetDataIsParsedOnceAndItsErrorsLoggedOnce) {
    TextAsset good("hero_SkeletonData", kDoc);
    auto first = SkeletonData::FromAsset(good);
    ASSERT_TRUE(first);
    // Comparing shared pointers compares addresses, so this proves the second call returned the
    // same object and not an equal reparse.
    EXPECT_EQ(SkeletonData::FromAsset(good), first);

    TextAsset bad("broken_SkeletonData", "{");
    LogCapture log;
    EXPECT_FALSE(SkeletonData::FromAsset(bad));
    EXPECT_FALSE(SkeletonData::FromAsset(bad));
    // Both calls return null, but only the first may log; the failure has to be remembered for the
    // asset as well.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SkeletonTest, SkinsComposeBySlotAndSetupPoseFallsBackToTheSlots) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    using Slots = std::map<std::string, std::string>;
    // With no skin set, the slots' own attachments show, and "hat" is left out of the map because
    // it has none.
    EXPECT_EQ(skeleton->SlotAttachments(), (Slots{{"body", "body_0"}, {"weapon", "stick"}}));

    // A copy of the base skin with a full skin and then a piece laid over it.
    Skin composed("newSkin");
    // CopySkin gives body_1 and cap, the full skin overwrites them with robe and hood, and the
    // last AddSkin only adds the sword. The order matters, since a later skin wins a shared slot.
    composed.CopySkin(*data_->FindSkin("base"));
    composed.AddSkin(*data_->FindSkin("#full/1"));
    composed.AddSkin(*data_->FindSkin("gear/Sword"));
    EXPECT_EQ(composed.Name(), "newSkin");
    EXPECT_EQ(composed.Attachments(), (Slots{{"body", "robe"}, {"hat", "hood"}, {"weapon", "sword"}}));
    // CopySkin replaces instead of merging, so the body and hat entries disappear.
    composed.CopySkin(*data_->FindSkin("gear/Sword"));
    EXPECT_EQ(composed.Attachments(), (Slots{{"weapon", "sword"}}));

    skeleton->SetSkin("base");
    ASSERT_TRUE(skeleton->CurrentSkin());
    EXPECT_EQ(skeleton->CurrentSkin()->Name(), "base");
    // The base skin has no entry for "weapon", so that slot falls back to its own "stick".
    EXPECT_EQ(skeleton->SlotAttachments(), (Slots{{"body", "body_1"}, {"hat", "cap"}, {"weapon", "stick"}}));

    skeleton->SetAttachment("hat", "");
    skeleton->SetAttachment("weapon", "axe");
    {
        LogCapture log;
        skeleton->SetAttachment("cape", "red");
        skeleton->SetSkin("no such skin");
        EXPECT_TRUE(log.ContainsError("no slot \"cape\""));
        EXPECT_TRUE(log.ContainsError("no skin \"no such skin\""));
    }
    // The two failed calls leave everything as it was: the axe stays and "base" is still the
    // current skin.
    EXPECT_EQ(skeleton->SlotAttachments(), (Slots{{"body", "body_1"}, {"weapon", "axe"}}));
    EXPECT_EQ(skeleton->CurrentSkin()->Name(), "base");

    // Setup pose is resolved through the current skin, so the body returns to body_1, not to the
    // slot's own body_0.
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->SlotAttachments(), (Slots{{"body", "body_1"}, {"hat", "cap"}, {"weapon", "stick"}}));

    skeleton->SetSkeletonData(nullptr);
    EXPECT_FALSE(skeleton->Data());
    EXPECT_FALSE(skeleton->CurrentSkin());
    EXPECT_TRUE(skeleton->SlotAttachments().empty());
}

// Events fire once per pass, whatever the step: {"swing" at 0, "hit" at 0.5, "end" at 1}.
TEST_F(SkeletonTest, EventsFireOncePerPassAtAnyStep) {
    struct Case {
        float dt;
        int steps;
        bool loop;
        int passes;  // completed passes
    };
    // One step may span several passes: a single 2.25 s step over the 1 s attack must yield seven
    // events in order, two full passes and one more "swing". Steps of 0.25 s land exactly on the
    // event times, where an event must be neither lost nor repeated. The cases that play once run
    // far past the end, to 10 s and 7 s, and must still complete just once.
    const Case cases[] = {
        // Looping cases run 2.1 to 2.25 s: two passes and the start of a third.
        {0.01f, 225, true, 2}, {0.3f, 7, true, 2},    {0.25f, 9, true, 2}, {0.75f, 3, true, 2},
        {2.25f, 1, true, 2},   {0.25f, 40, false, 1}, {7.0f, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << (c.loop ? " loop" : " once"));
        SkeletonAnimation* skeleton = MakeSkeleton();
        std::vector<std::string> events;
        int completes = 0;
        // The callbacks are set before the animation starts, so an event at time 0 cannot be
        // missed. They refer to locals of this iteration, so the skeleton must not be advanced
        // after it.
        skeleton->onEvent = [&events](const std::string& e) { events.push_back(e); };
        skeleton->onComplete = [&completes](const std::string& animation) {
            EXPECT_EQ(animation, "attack");
            ++completes;
        };
        skeleton->SetAnimation("attack", c.loop);
        for (int i = 0; i < c.steps; ++i)
            skeleton->Advance(c.dt);
        std::vector<std::string> expected;
        for (int pass = 0; pass < c.passes; ++pass)
            expected.insert(expected.end(), {"swing", "hit", "end"});
        if (c.loop)
            expected.push_back("swing");  // the next pass has begun
        EXPECT_EQ(events, expected);
        EXPECT_EQ(completes, c.passes);
        EXPECT_EQ(skeleton->IsPlaying(), c.loop);
    }
}

TEST_F(SkeletonTest, UpdatePlaysOnScaledTimeTimesTheTimeScale) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    std::vector<std::string> events;
    skeleton->onEvent = [&events](const std::string& e) { events.push_back(e); };
    skeleton->timeScale = 2;
    skeleton->SetAnimation("attack", false);
    Engine::Step(0.2f);
    // A step of 0.2 s at a time scale of 2 moves the animation by 0.4 s.
    EXPECT_NEAR(skeleton->AnimationTime(), 0.4f, 1e-4f);
    Engine::Step(0.2f);
    // Now at 0.8 s, playback has passed "hit" at 0.5 but not "end" at 1.
    EXPECT_EQ(events, (std::vector<std::string>{"swing", "hit"}));

    // An animation started from an event restarts cleanly; an unknown one changes nothing.
    skeleton->onEvent = [skeleton, &events](const std::string& e) {
        events.push_back(e);
        skeleton->SetAnimation("idle", true);
    };
    // Adds 2 s of animation time, carrying attack past its end; the callback switches to idle
    // while that step is still being processed. Idle has no events, so "end" stays last.
    Engine::Step(1.0f);
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
    LogCapture log;
    skeleton->SetAnimation("fly", true);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
    EXPECT_TRUE(log.ContainsError("no animation \"fly\""));
}

}  // namespace
}  // namespace platform
