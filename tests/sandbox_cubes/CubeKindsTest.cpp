/*
 * Builds small cube maps from records, drives them frame by frame and checks how the different
 * kinds of cube behave. A test hands records to Build, fetches the resulting cube by its key with
 * Only, acts on it directly or through the container, and lets time pass with Frames or Seconds
 * before it reads the state. The container belongs to the fixture, so tests that run several cases
 * in one body clear it or respawn the cube between cases. Build's third argument switches to the
 * editor, where some kinds show or collide differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "sandbox/cubes/GuardCube.h"
#include "sandbox/cubes/HideCube.h"
#include "sandbox/cubes/MapTexture.h"
#include "sandbox/cubes/NormalCube.h"
#include "sandbox/cubes/SinglePlayPortalCube.h"
#include "sandbox/cubes/SwitchCube.h"
#include "sandbox_cubes/CubeFixture.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class CubeKindsTest : public CubeFixture {};

// The layer is chosen by the share of health left: 3 - 1.5 leaves 0.5, which is under 0.6 and
// shows "Crack", while 3 - 2.4 leaves 0.2, which is under 0.3 and shows "Crack_Deep" in its place.
// A hit of 5 ends at 0 and not at -2, and a further hit changes nothing.
TEST_F(CubeKindsTest, HitsFloorHealthAtZeroAndShowOneDamageLayer) {
    struct Case {
        std::vector<float> hits;
        float hp;
        std::vector<std::string> shown;
    };
    // The shipped normal cube: 3 hit points, layers "Crack" at 0.6 and "Crack_Deep" at 0.3.
    const Case cases[] = {
        {{}, 3, {}},
        {{1.5f}, 1.5f, {"Crack"}},
        {{2.4f}, 0.6f, {"Crack_Deep"}},
        {{5}, 0, {"Crack_Deep"}},
        {{5, 1}, 0, {"Crack_Deep"}},
    };
    Build({Record(1, "Grass", {})});
    for (const Case& c : cases) {
        auto* cube = Only<NormalCube>("Grass");
        ASSERT_NE(cube, nullptr);
        // One cube serves the whole table, so it is brought back to full health with no layer
        // shown before the hits of a case. Without this the second case would start from what the
        // first one left.
        cube->CompleteRespawn();
        for (float damage : c.hits)
            cube->Hit(damage);
        EXPECT_FLOAT_EQ(cube->GetCurHp(), c.hp);
        std::vector<std::string> shown;
        for (const char* layer : {"Crack", "Crack_Deep"})
            if (Shown(*cube, layer))
                shown.push_back(layer);
        // Comparing the whole list also checks that the other layer is hidden, so two layers shown
        // at once would fail.
        EXPECT_EQ(shown, c.shown) << "after " << c.hits.size() << " hits to " << c.hp;
    }
}

TEST_F(CubeKindsTest, AnExplodedCubeIsDestroyedAtTheAnimationsEndUnlessItRespawns) {
    for (const bool respawns : {false, true}) {
        container->DestroyAllCubes();
        Frames(1);
        Build({Record(1, "Stone", {})});
        auto* cube = Only<NormalCube>("Stone");
        ASSERT_NE(cube, nullptr);
        cube->canRespawn = respawns;
        // The handle turns false when the cube is destroyed, so the test can ask about the cube
        // without touching a pointer that may be dead.
        const auto handle = platform::MakeHandle(cube);
        cube->Explosion();
        // The second call arrives while the first explosion is still running and must not change
        // the outcome.
        cube->Explosion();
        Seconds(1);
        EXPECT_EQ(static_cast<bool>(handle), respawns);
    }
}

// What the switch reads after each step: a player entering (+) or leaving (-).
struct SwitchCase {
    const char* name;
    // False makes the switch a plate that follows who stands on it, true makes it a toggle that
    // flips on entries.
    bool isPressed;
    std::vector<std::pair<int, bool>> steps;  // (player, enters)
    // The expected state after the step of the same index, so this list needs one entry for every
    // step.
    std::vector<bool> isOn;
};

// The plate goes off when the last of two players leaves. The toggle goes on, ignores the leaving,
// goes off on the next entry and on again when player 1 joins player 0, so an entry counts even
// while somebody already stands there.
TEST_F(CubeKindsTest, PressurePlateStaysOnWhilePlayersStandAndToggleFlipsOnEntries) {
    const SwitchCase cases[] = {
        {"plate", false, {{0, true}, {1, true}, {0, false}, {1, false}}, {true, true, true, false}},
        {"toggle",
         true,
         {{0, true}, {0, false}, {0, true}, {1, true}, {1, false}},
         {true, true, false, true, true}},
    };
    for (const SwitchCase& c : cases) {
        container->DestroyAllCubes();
        Build({Record(1, "Switch", {})});
        auto* button = Only<SwitchCube>("Switch");
        ASSERT_NE(button, nullptr);
        button->isPressed = c.isPressed;
        // Both players start ten units away on opposite sides, clear of the switch at the origin
        // and of one another.
        platform::GameObject* players[] = {MakePlayer({10, 0, 0}), MakePlayer({-10, 0, 0})};
        Frames(2);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const auto [player, enters] = c.steps[i];
            // Entering puts the player on the switch; leaving returns player 0 to x = 10 and
            // player 1 to x = -10.
            players[player]->transform().SetPosition(enters ? Vector3{}
                                                            : Vector3{player ? -10.0f : 10.0f, 0, 0});
            // Contacts are noticed as frames run, so the switch is read after two of them.
            Frames(2);
            EXPECT_EQ(button->isOn, c.isOn[i]) << c.name << " step " << i;
        }
        // The players go before the next case, which makes its own pair for a new switch.
        for (auto* player : players)
            platform::Destroy(player);
    }
}

// A request to switch off does not win over a player who is still on the plate.
TEST_F(CubeKindsTest, SwitchOffFromTheMapKeepsAPlateOnWhileAPlayerStands) {
    Build({Record(1, "Switch", {})});
    auto* button = Only<SwitchCube>("Switch");
    MakePlayer({});
    Frames(2);
    button->SwitchOff();
    EXPECT_TRUE(button->isOn);
}

TEST_F(CubeKindsTest, PortalCallsBackOnlyAfterThePlayerStaysHalfASecond) {
    struct Case {
        const char* name;
        float stay;
        bool closed;
        int calls;
    };
    // A stay of 1 second passes the half-second wait and 0.3 seconds falls short of it. The closed
    // gate gets the long stay, so its zero calls cannot come from leaving early.
    const Case cases[] = {
        {"stays", 1.0f, false, 1}, {"leaves early", 0.3f, false, 0}, {"gate closed", 1.0f, true, 0}};
    for (const Case& c : cases) {
        container->DestroyAllCubes();
        Build({Record(1, "SinglePlayPortal", {})});
        std::vector<std::pair<DungeonPortalCube::PortalDir, int>> entries;
        // The callback writes into a list that lives for one pass of the loop, so each pass
        // installs its own before a player is created.
        container->SetSinglePlayPortalCallback(
            [&entries](DungeonPortalCube::PortalDir dir, int id) { entries.emplace_back(dir, id); });
        auto* portal = Only<SinglePlayPortalCube>("SinglePlayPortal");
        ASSERT_NE(portal, nullptr);
        portal->portalDir = DungeonPortalCube::PortalDir::North;
        portal->portalId = 7;
        if (c.closed) {
            portal->SetClosed();
            // SetClosed also turns the collider off. Turning it on again lets the player touch the
            // portal, so the test shows that the closed state itself holds back the call and not a
            // lack of contact.
            portal->myCollider->SetEnabled(true);
        }
        platform::GameObject* player = MakePlayer({});
        Seconds(c.stay);
        player->transform().SetPosition({10, 0, 0});
        // The extra second after leaving would reveal a call that was merely delayed.
        Seconds(1);
        // This must stop the test on a mismatch, because the first entry is read next.
        ASSERT_EQ(static_cast<int>(entries.size()), c.calls) << c.name;
        if (c.calls) {
            EXPECT_EQ(entries[0], std::make_pair(DungeonPortalCube::PortalDir::North, 7));
        }
        platform::Destroy(player);
    }
}

TEST_F(CubeKindsTest, PortalGateFollowsTheTileSize) {
    Build({Record(1, "SinglePlayPortal", {})});
    auto* portal = Only<SinglePlayPortalCube>("SinglePlayPortal");
    // A size without a gate, here "4,4", hides all three gates but leaves the collider on.
    const std::pair<const char*, const char*> cases[] = {
        {"1,1", "Gate_1x1"}, {"2,2", "Gate_2x2"}, {"3,3", "Gate_3x3"}, {"4,4", nullptr}};
    for (const auto& [size, gate] : cases) {
        portal->SetGate(size);
        // The null test comes first because a std::string must not be built from a null pointer.
        for (const char* name : {"Gate_1x1", "Gate_2x2", "Gate_3x3"})
            EXPECT_EQ(Shown(*portal, name), gate && std::string(gate) == name) << size;
        EXPECT_TRUE(portal->myCollider->Enabled());
    }
    portal->SetClosed();
    EXPECT_TRUE(Shown(*portal, "GateClosed"));
    EXPECT_FALSE(portal->myCollider->Enabled());
}

TEST_F(CubeKindsTest, HideCubesFollowTheirSwitchReversedOrNot) {
    auto hidden = Record(1, "Hide", {});
    auto reversed = Record(2, "HideReverse", {2, 0, 0});
    // Both cubes listen to switch 4, so one SwitchOn call moves them in opposite directions.
    hidden.linkedSwitchId = reversed.linkedSwitchId = 4;
    Build({hidden, reversed});
    auto* plain = Only<HideCube>("Hide");
    auto* reverse = Only<HideCube>("HideReverse");
    ASSERT_TRUE(plain && reverse);
    struct Step {
        const char* name;
        bool switchOn;
        bool plainShown;
        bool reverseShown;
    };
    // Before the switch has sent anything, both cubes stand as they do for a switch that is off.
    EXPECT_TRUE(plain->gameObject().ActiveSelf());
    EXPECT_FALSE(reverse->gameObject().ActiveSelf());
    for (const Step& s : {Step{"on", true, false, true}, Step{"off", false, true, false}}) {
        container->SwitchOn(4, s.switchOn);
        EXPECT_EQ(plain->gameObject().ActiveSelf(), s.plainShown) << s.name;
        EXPECT_EQ(reverse->gameObject().ActiveSelf(), s.reverseShown) << s.name;
    }
}

TEST_F(CubeKindsTest, AReversedHideCubeStaysShownInTheEditor) {
    Build({Record(1, "HideReverse", {})}, 0, true);
    EXPECT_TRUE(Only<HideCube>("HideReverse")->gameObject().ActiveSelf());
}

TEST_F(CubeKindsTest, AFallFromFiveEndsDestroyedOnceAtOrBelowTwo) {
    Build({Record(1, "Grass", {0, 5, 0})});
    Cube* cube = Only<Cube>("Grass");
    const auto handle = platform::MakeHandle(cube);
    cube->FallCube();
    std::vector<float> heights;
    // The loop ends as soon as the cube is gone; 400 frames is just a bound that keeps a cube that
    // is not destroyed from hanging the test.
    for (int frame = 0; frame < 400 && handle; ++frame) {
        // The height is taken before the frame runs, so the last entry is where the cube stood
        // when its final frame began.
        heights.push_back(handle->GetPosition().y);
        Frames(1);
    }
    ASSERT_FALSE(handle);
    // The check of the last but one height needs two entries; with fewer, the unsigned subtraction
    // would wrap round.
    ASSERT_GE(heights.size(), 2u);
    EXPECT_LE(heights.back(), 2.0f);
    // The height before the last is still above 2, so the cube goes in the first frame that begins
    // at or below 2.
    EXPECT_GT(heights[heights.size() - 2], 2.0f);
    EXPECT_FLOAT_EQ(heights.front(), 5.0f);
}

// Kinds that handle contacts themselves never fill the overlap list, so their ghost never blocks.
TEST_F(CubeKindsTest, OnlyKindsWithoutTheirOwnContactHandlerBlockPlacement) {
    const std::pair<const char*, bool> cases[] = {{"Grass", false}, {"Ground", false},      {"Spawn", false},
                                                  {"Switch", true}, {"Goal", true},         {"Bush", true},
                                                  {"O", true},      {"DungeonPortal", true}};
    // The stone cube stays at the origin for the whole loop as the thing to overlap; the ghosts
    // come in at y = 0.2, well inside it.
    Build({Record(1, "Stone", {})}, 0, true);
    for (const auto& [key, canPlace] : cases) {
        Build({Record(2, key, {0, 0.2f, 0})}, 0, true);
        Frames(2);
        Cube* ghost = container->GetCube(2);
        ASSERT_NE(ghost, nullptr) << key;
        EXPECT_EQ(ghost->CanMakeRealCube(), canPlace) << key;
        // The ghost is removed and a frame passes before id 2 is used again for the next key.
        ghost->DestroyCubeEdit();
        Frames(1);
    }
}

TEST_F(CubeKindsTest, GuardCubesShowOnlyOnDemandOutsideTheEditor) {
    Build({Record(1, "Guard", {})});
    auto* guard = Only<GuardCube>("Guard");
    EXPECT_FALSE(Shown(*guard, GuardCube::RenderName));
    container->ShowGuardCube();
    EXPECT_TRUE(Shown(*guard, GuardCube::RenderName));
    container->HideGuardCube();
    EXPECT_FALSE(Shown(*guard, GuardCube::RenderName));
}

// The same three records are built in both modes, so the mode alone decides whether the guide
// shows.
TEST_F(CubeKindsTest, GuidesShowInTheEditorOnly) {
    for (const bool isEdit : {true, false}) {
        container->DestroyAllCubes();
        Build({Record(1, "Spawn", {}), Record(2, "SpawnMonster", {2, 0, 0}),
               Record(3, "SinglePlayPortalArrive", {4, 0, 0})},
              0, isEdit);
        for (Cube* cube : container->GetAllCubes())
            EXPECT_EQ(Shown(*cube, "Guide"), isEdit) << cube->cubeKey;
    }
}

TEST_F(CubeKindsTest, EditColliderTakesTheRoundedUpSizeStandingOnTheFloor) {
    Build({Record(1, "Grass", {})}, 0, true);
    Cube* cube = Only<Cube>("Grass");
    cube->myCollider->size = {1.2f, 1.5f, 0.4f};
    cube->ResizeEditCollider();
    // The sides round up to whole cells: 1.2 and 1.5 become 2, and 0.4 becomes 1.
    EXPECT_EQ(cube->GetCollSize(), (Vector3{2, 2, 1}));
    // A height of 2 centred at 0.5 spans -0.5 to 1.5, so the underside stays where that of a
    // one-unit cube is and the extra height goes upward.
    EXPECT_FLOAT_EQ(cube->editCollider->center.y, 0.5f);
}

TEST(MapTextureTest, CellsOfTheCubeFacesLieInTheLowerTwoThirds) {
    // The value 9 lies outside the expected coordinates and marks entries that Apply has not
    // written. Two spare entries follow the 24 vertices of a cube, and entry 24 must still hold 9
    // afterwards.
    std::vector<platform::Vector2> uv(26, {9, 9});
    MapTexture::Apply(uv);
    EXPECT_EQ(uv[5], (platform::Vector2{0.666f, 0.333f}));
    EXPECT_EQ(uv[23], (platform::Vector2{1, 0.334f}));
    EXPECT_EQ(uv[24], (platform::Vector2{9, 9}));
    for (int i = 0; i < MapTexture::VertexCount; ++i)
        EXPECT_LE(uv[i].y, 0.666f) << i;
}

}  // namespace
}  // namespace tqv::test
