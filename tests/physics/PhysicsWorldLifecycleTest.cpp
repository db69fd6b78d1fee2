/*
 * Takes small scenes of spheres with radius 0.5 through changes to the physics world: a scene
 * change, an engine reset, a listener that throws, places and sizes that are not finite, and a
 * rigidbody that comes or goes late. Listening puts a ContactJournal on an object, FixedStep
 * raises the step number that the journal stamps on its lines, and the expected journal then pins
 * down who heard what, when and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/EngineLog.h"
#include "platform/SceneManager.h"

namespace platform::test {
namespace {

class PhysicsWorldLifecycleTest : public PhysicsTest {
protected:
    // Binds the listener to the fixture's own journal and step counter, so all listeners of a test
    // write into one list and their relative order can be checked.
    GameObject* Listening(GameObject* object) {
        object->AddComponent<ContactJournal>(journal, step);
        return object;
    }
};

TEST_F(PhysicsWorldLifecycleTest, ASceneUnloadEndsItsContactsAndTheNextSceneMakesNewOnes) {
    SceneManager::Register("Lobby", [this](Scene&) {
        Listening(SphereAt("mob", {0.5f, 0, 0}, 0.5f, false));
    });
    SceneManager::Register("Run", [this](Scene&) { Listening(SphereAt("orb", {-0.5f, 0, 0}, 0.5f, false)); });
    SceneManager::LoadSceneAsync("Lobby");
    FixedStep();
    // Made after the Lobby's mob already exists, so the first contact is at step 2: the centres
    // are 0.5 apart and the radii add up to 1.
    GameObject* player = Listening(SphereAt("player", {}, 0.5f, true));
    // Without this the player would leave with the Lobby, and nothing would be there to hear the
    // mob's exit or to meet the orb.
    DontDestroyOnLoad(player);
    FixedStep();
    // The scene changes early in the frame, before its fixed steps.
    SceneManager::LoadSceneAsync("Run");
    FixedStep();
    FixedStep();
    // Only the player notes the mob's exit, since the mob's listener left with its scene. The exit
    // comes before the new enters of step 3, and step 4 adds nothing.
    EXPECT_EQ(journal,
              (Journal{"2 mob+player", "2 player+mob", "3 player-mob", "3 player+orb", "3 orb+player"}));
}

TEST_F(PhysicsWorldLifecycleTest, AnEngineResetCallsNoListenerAndTheWorldWorksAfterIt) {
    Listening(SphereAt("orb", {}, 0.5f, true));
    Listening(SphereAt("player", {0.5f, 0, 0}, 0.5f, false));
    Physics::IgnoreLayerCollision(3, 4);
    FixedStep();
    ASSERT_EQ(journal.size(), 2u);
    tqv::base::ResetRegistry::ResetAll();
    // The two were still touching when the reset took them away, so a third entry would be an exit
    // told during teardown.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    const auto names = Engine::FixedStepSystemNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Physics"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Triggers"), 1);
    auto physics = std::find(names.begin(), names.end(), "Physics");
    // Each system must be registered once after a reset, with Triggers directly behind Physics.
    EXPECT_EQ(physics + 1, std::find(names.begin(), names.end(), "Triggers"));

    journal.clear();
    Listening(SphereAt("orb", {}, 0.5f, true));
    Listening(SphereAt("player", {0.5f, 0, 0}, 0.5f, false));
    FixedStep();
    EXPECT_EQ(journal.size(), 2u);
    std::vector<Collider*> found;
    // The probe reaches only the orb, which spans -0.5 to 0.5 in x; the player starts at 0. A
    // second hit would be an orb left from before the reset.
    Physics::OverlapSphere({-0.45f, 0, 0}, 0.01f, found);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(PhysicsWorldLifecycleTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    GameObject* orb = SphereAt("orb", {}, 0.5f, true);
    orb->AddComponent<ContactJournal>(journal, step)->onEnter = [](Collider&) {
        throw std::runtime_error("boom");
    };
    // This is the orb's second journal. The first writes its line before its hook throws, so "1
    // orb+player" is expected twice.
    Listening(orb);
    Listening(SphereAt("player", {0.5f, 0, 0}, 0.5f, false));
    FixedStep();
    EXPECT_EQ(journal, (Journal{"1 orb+player", "1 orb+player", "1 player+orb"}));
    EXPECT_TRUE(log.ContainsError("boom"));
}

TEST_F(PhysicsWorldLifecycleTest, ACollidersWithoutAFinitePlaceIsLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Listening(SphereAt("lost", {nan, 0, 0}, 0.5f, true));
    Listening(SphereAt("huge", {}, std::numeric_limits<float>::infinity(), true));
    Listening(SphereAt("player", {}, 0.5f, false));
    FixedStep();
    EXPECT_TRUE(journal.empty());
    std::vector<Collider*> found;
    Physics::OverlapSphere({}, 1, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().Name(), "player");
    // The list still holds the player from the query before, so this also shows that a query with
    // no result empties it.
    Physics::OverlapSphere({nan, 0, 0}, 1, found);
    EXPECT_TRUE(found.empty());
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}, 10, hit));
    // An infinite reach is allowed, unlike an origin that is not a number.
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, std::numeric_limits<float>::infinity(), hit));
}

TEST_F(PhysicsWorldLifecycleTest, ABodyAddedOrRemovedLaterTakesOrLeavesItsChildColliders) {
    GameObject* mob = GameObject::Create("mob");
    Listening(mob);
    Listening(SphereAt("hitbox", {}, 0.5f, true, &mob->transform()));
    Listening(SphereAt("arrow", {0.5f, 0, 0}, 0.5f, false));
    auto* body = mob->AddComponent<Rigidbody>();
    EXPECT_EQ(
        mob->transform().Find("hitbox")->gameObject().GetComponent<SphereCollider>()->attachedRigidbody(),
        body);
    FixedStep();
    // Disabling the body detaches the hitbox at once but does not end its contact. At step 2 only
    // the arrow hears the exit: the hitbox is destroyed and the mob no longer stands for it.
    body->SetEnabled(false);
    EXPECT_EQ(
        mob->transform().Find("hitbox")->gameObject().GetComponent<SphereCollider>()->attachedRigidbody(),
        nullptr);
    Destroy(&mob->transform().Find("hitbox")->gameObject());
    FixedStep();
    EXPECT_EQ(journal, (Journal{"1 hitbox+arrow", "1 mob+arrow", "1 arrow+hitbox", "2 arrow-hitbox"}));
}

}  // namespace
}  // namespace platform::test
