/*
 * Checks who hears a trigger contact begin and end, in which step and in which order, with one
 * table row per scenario. Each row builds its objects through TriggerScene, advances time through
 * the step function it is handed, and lists the complete journal it expects. The single
 * parameterized test runs the row and compares the journal at the end, so an extra, missing or
 * misplaced event fails it. Exits that come between steps carry the number of the step before,
 * since the counter rises only when the next step starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace platform::test {
namespace {

// A scene of named objects and the steps a scenario takes through it.
class TriggerScene {
public:
    TriggerScene(Journal& journal, const int& step) : journal_(journal), step_(step) {}

    // Every object made here has radius 0.5, so two of them touch when their centres are at most 1
    // apart; 0.6 is the usual overlapping distance in the rows.
    GameObject* Add(const std::string& name, Vector3 position, bool trigger, Transform* parent = nullptr) {
        GameObject* object = SphereAt(name, position, 0.5f, trigger, parent);
        Listen(*object);
        return object;
    }
    // Also used alone for an object without a collider, such as a body that only hears through its
    // children.
    ContactJournal* Listen(GameObject& object) {
        return object.AddComponent<ContactJournal>(journal_, step_);
    }

private:
    Journal& journal_;
    const int& step_;
};

// The row's function receives the step as a callback because FixedStep belongs to the fixture. The
// expected journal is compared in full, order included.
struct TriggerCase {
    const char* name;
    std::function<void(TriggerScene&, const std::function<void()>& step)> run;
    Journal expected;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerContactTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerContactTest, FiresEnterAndExitOncePerContact) {
    TriggerScene scene(journal, step);
    // The engine was reset in SetUp, so the first call made by a row is step 1.
    GetParam().run(scene, [this] { FixedStep(); });
    EXPECT_EQ(journal, GetParam().expected);
}

const TriggerCase kCases[] = {
    {"StartOverlapping",
     [](TriggerScene& s, auto& step) {
         // Added first, so its side hears first; the order of the Add calls is part of what the
         // rows expect.
         s.Add("orb", {0, 0, 0}, true);
         s.Add("player", {0.6f, 0, 0}, false);
         step();
     },
     {"1 orb+player", "1 player+orb"}},
    {"Stay",
     [](TriggerScene& s, auto& step) {
         s.Add("orb", {0, 0, 0}, true);
         s.Add("player", {0.6f, 0, 0}, false);
         // The four further steps must add nothing: a lasting contact is not told again.
         for (int i = 0; i < 5; ++i)
             step();
     },
     {"1 orb+player", "1 player+orb"}},
    {"PassThroughMovedByItsBody",
     [](TriggerScene& s, auto& step) {
         GameObject* arrow = s.Add("arrow", {-3, 0, 0}, true);
         auto* body = arrow->AddComponent<Rigidbody>();
         s.Add("mob", {0, 0, 0}, false);
         // Surfaces that just meet count as touching. At step 4 the arrow is at x = 1, exactly 1
         // from the mob, and the contact still holds.
         for (int i = 1; i <= 6; ++i) {
             // Applied at the step: the contact at x = -1 shows at step 2, the one at x = 2 ends at step 5.
             body->MovePosition({-3.0f + static_cast<float>(i), 0, 0});
             step();
         }
     },
     {"2 arrow+mob", "2 mob+arrow", "5 arrow-mob", "5 mob-arrow"}},
    {"LeaveByTransform",
     [](TriggerScene& s, auto& step) {
         s.Add("orb", {0, 0, 0}, true);
         GameObject* player = s.Add("player", {0.6f, 0, 0}, false);
         step();
         // A jump by transform, without a body, is noticed at the next step. The step after it
         // shows that the exit is told only once.
         player->transform().SetPosition({5, 0, 0});
         step();
         step();
     },
     {"1 orb+player", "1 player+orb", "2 orb-player", "2 player-orb"}},
    {"TouchingInThirdDimensionOnly",
     [](TriggerScene& s, auto& step) {
         s.Add("orb", {0, 0, 0}, true);
         // Same x and z but 2 apart in y, so a check that left out the height would wrongly report
         // a contact.
         s.Add("bird", {0, 2, 0}, false);
         step();
     },
     {}},
    {"ColliderDisabledMidContact",
     [](TriggerScene& s, auto& step) {
         GameObject* orb = s.Add("orb", {0, 0, 0}, true);
         s.Add("player", {0.6f, 0, 0}, false);
         step();
         orb->GetComponent<SphereCollider>()->SetEnabled(false);
         step();
         orb->GetComponent<SphereCollider>()->SetEnabled(true);
         step();
     },
     // The exit comes at once; the orb's own listener is still enabled and hears it too. Enabled
     // again, the orb joins after the player, whose side now hears first.
     {"1 orb+player", "1 player+orb", "1 orb-player", "1 player-orb", "3 player+orb", "3 orb+player"}},
    {"ObjectDeactivatedMidContact",
     [](TriggerScene& s, auto& step) {
         GameObject* orb = s.Add("orb", {0, 0, 0}, true);
         s.Add("player", {0.6f, 0, 0}, false);
         step();
         // Unlike a disabled collider, an inactive object silences its own listener too, so only
         // the player hears the exit, at once and still under step 1.
         orb->SetActive(false);
         step();
     },
     {"1 orb+player", "1 player+orb", "1 player-orb"}},
    {"DestroyedInTheCallback",
     [](TriggerScene& s, auto& step) {
         s.Add("orb", {0, 0, 0}, true);
         s.Add("player", {0.6f, 0, 0}, false)->GetComponent<ContactJournal>()->onEnter = [](Collider& other) {
             Destroy(&other.gameObject());
         };
         step();
         step();
     },
     // The orb leaves at the end of the frame; only the player is still there to hear it.
     {"1 orb+player", "1 player+orb", "1 player-orb"}},
    {"DestroyedImmediatelyInTheCallback",
     [](TriggerScene& s, auto& step) {
         s.Add("orb", {0, 0, 0}, true)->GetComponent<ContactJournal>()->onEnter = [](Collider& other) {
             // The player is gone before its own turn to hear the enter, so it writes nothing. The
             // orb hears the exit within the same step.
             DestroyImmediate(&other.gameObject());
         };
         s.Add("player", {0.6f, 0, 0}, false);
         step();
         step();
     },
     {"1 orb+player", "1 orb-player"}},
    {"ListenerMovesTheOtherAway",
     [](TriggerScene& s, auto& step) {
         s.Add("pad", {0, 0, 0}, true)->GetComponent<ContactJournal>()->onEnter = [](Collider& other) {
             // The contact was already found when the pad's listener moves the player, so the
             // player still hears its enter. The distance of 10 counts from step 2.
             other.transform().SetPosition({10, 0, 0});
         };
         s.Add("player", {0.6f, 0, 0}, false);
         step();
         step();
     },
     {"1 pad+player", "1 player+pad", "2 pad-player", "2 player-pad"}},
    {"ChildColliderReportsToItsBody",
     [](TriggerScene& s, auto& step) {
         GameObject* player = GameObject::Create("player");
         player->AddComponent<Rigidbody>();
         // The player has no collider and hears the contact through the pickup attached to its
         // body, right after the pickup itself. The orb is told of the pickup, not of the player.
         s.Listen(*player);
         s.Add("pickup", {0, 0, 0}, true, &player->transform());
         s.Add("orb", {0.6f, 0, 0}, false);
         step();
     },
     {"1 pickup+orb", "1 player+orb", "1 orb+pickup"}},
    {"PartsOfOneBodyDoNotTouch",
     [](TriggerScene& s, auto& step) {
         GameObject* mob = GameObject::Create("mob");
         mob->AddComponent<Rigidbody>();
         s.Add("head", {0, 0, 0}, true, &mob->transform());
         // Close enough to touch, and the head is a trigger; only the shared body keeps the pair
         // silent.
         s.Add("feet", {0.3f, 0, 0}, false, &mob->transform());
         step();
     },
     {}},
    {"TwoSolidsDoNotTouch",
     [](TriggerScene& s, auto& step) {
         s.Add("mob1", {0, 0, 0}, false);
         s.Add("mob2", {0.3f, 0, 0}, false);
         step();
     },
     {}},
    {"LayersIgnoredThenAllowed",
     [](TriggerScene& s, auto& step) {
         Physics::IgnoreLayerCollision(8, 9);
         s.Add("arrow", {0, 0, 0}, true)->SetLayer(8);
         s.Add("buddy", {0.6f, 0, 0}, false)->SetLayer(9);
         step();
         // The layers are given in the other order on purpose: the setting holds for the pair. The
         // objects already overlap, so allowing the layers is enough to start the contact at step
         // 2.
         Physics::IgnoreLayerCollision(9, 8, false);
         step();
     },
     {"2 arrow+buddy", "2 buddy+arrow"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, TriggerContactTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::test
