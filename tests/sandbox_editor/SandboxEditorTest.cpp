// The sandbox editor run headless: loading, the default floor, the palette, the ghost on the
// pointer ray, placement and removal, play mode and its bodies, save and load.
#include <algorithm>
#include <fstream>
#include <set>
#include <tuple>

#include "SandboxEditorFixture.h"
#include "data/DataManager.h"
#include "framework/TagKey.h"
#include "platform/NavMesh.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "sandbox/cubes/SandboxMapDataSO.h"
#include "sandbox/editor/CubeSlot.h"
#include "sandbox/editor/CubeSlotController.h"
#include "sandbox/editor/SandboxCameraController.h"
#include "sandbox/editor/SandboxPlayer.h"

namespace tqv::test {
namespace {

using platform::KeyCode;
using platform::Vector3;

// The whole text is compared, so a changed word or line break in the editor's guide must be
// repeated here.
const std::string kMakeGuide =
    "GUIDE(Click Hide)\n"
    "Tab : 모드 변경(Play)\n"
    "마우스 왼클릭 : 큐브 1개 놓기\n"
    "Left Ctrl + 마우스 왼클릭 : 큐브 놓기\n"
    "마우스 오른클릭 : 큐브 1개 제거\n"
    "Left Ctrl + 마우스 오른클릭 : 큐브 제거\n"
    "---------------카메라---------------\n"
    "Left Alt + 마우스 왼클릭 : 카메라 회전\n"
    "마우스 휠 : 카메라 줌인/아웃\n"
    "마우스 휠 클릭 : 카메라 이동";
const std::string kPlayGuide =
    "GUIDE(Click Hide)\n"
    "Tab : 모드 변경(Make)\n"
    "방향키 : Player 이동\n"
    "Space : Player 점프\n"
    "Left Ctrl : Player 공격\n"
    "R : Player 리셋\n"
    "Q : Dummy 생성";

using Point = std::tuple<float, float, float>;

// Makes the comparison independent of the order in which the container lists its cubes. A set also
// swallows duplicates, so two cubes in one cell go unnoticed unless the caller compares the count
// as well.
std::set<Point> AsSet(const std::vector<Vector3>& positions) {
    std::set<Point> set;
    for (const Vector3& p : positions)
        set.insert({p.x, p.y, p.z});
    return set;
}

class SandboxEditorTest : public SandboxEditorFixture {
protected:
    // The editor with a small floor and its camera's own ray turned off, so that a test puts the
    // ghost on a face itself, as the camera does.
    SandboxManager& OpenForEditing(Vector3 floorSize = {3, 1, 3}) {
        SandboxManager& manager =
            OpenSandbox([floorSize](SandboxManager& m) { m.DefaultMapSize = floorSize; });
        // The camera is switched off after loading; left on, its ray would move or hide the ghost
        // in the frame that Aim runs.
        manager.sbCamCtrl->SetEnabled(false);
        return manager;
    }

    // Compares positions directly, which suits cubes on whole coordinates. The result is null for
    // an empty cell, and tests use that to show that a cube is gone.
    static Cube* CubeAt(const SandboxManager& manager, Vector3 position) {
        for (Cube* cube : manager.cubeContainer->GetAllCubes())
            if (cube->GetPosition() == position)
                return cube;
        return nullptr;
    }

    // Puts the ghost on the face of the cube at `position` and lets the contacts settle.
    static void Aim(SandboxManager& manager, Vector3 position, Vector3 normal) {
        Cube* cube = CubeAt(manager, position);
        // A failed ASSERT in a helper leaves the helper and not the test, so the test goes on
        // after the failure is recorded.
        ASSERT_NE(cube, nullptr);
        manager.ShowCube(&cube->transform(), normal);
        manager.ActiveShowCube(true);
        // This frame also handles input queued before the call. With a button held, aiming can
        // therefore place or remove a cube by itself.
        Frame();
    }

    // Takes two frames, with press and release at the same point. The point is what the editor
    // compares between clicks; the cube concerned is the one chosen by Aim.
    static void Click(KeyCode button, platform::Vector2 point) {
        ButtonDown(button, point);
        Frame();
        ButtonUp(button, point);
        Frame();
    }
};

TEST_F(SandboxEditorTest, LoadsTheSixGroupsThenShowsTheMakeGuide) {
    platform::SceneManager::LoadSceneAsync(kSandboxScene);
    ASSERT_TRUE(platform::Engine::RunUntil([] { return Find<SandboxManager>() != nullptr; }, 10));
    SandboxManager& manager = *Find<SandboxManager>();
    // Before the assets have loaded, the guide shows only its first line.
    ASSERT_EQ(manager.state, SandboxManager::STATE::LoadAsset);
    EXPECT_EQ(manager.textGuide->text, "GUIDE(Click Hide)");
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return manager.state == SandboxManager::STATE::Make; }, 60));
    Frame();

    std::vector<std::string> loadLines;
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    for (const base::LogLine& line : log_.Lines())
        if (line.text.rfind("Load Assets", 0) == 0)
            loadLines.push_back(line.text);
    // The list is compared as a whole, so a group reported twice or out of turn fails as well as a
    // missing one.
    EXPECT_EQ(loadLines, (std::vector<std::string>{"Load Assets 1/6", "Load Assets 2/6", "Load Assets 3/6",
                                                   "Load Assets 4/6", "Load Assets 5/6", "Load Assets 6/6",
                                                   "Load Assets Complete!"}));
    EXPECT_EQ(manager.textMode->text, "[Mode] Make");
    EXPECT_EQ(manager.textGuide->text, kMakeGuide);
    // The guide is open at this point, so the call closes it and the text shrinks to the line that
    // offers to show it.
    manager.ShowGuide();
    Frame();
    EXPECT_EQ(manager.textGuide->text, "GUIDE(Click Show)");
}

TEST_F(SandboxEditorTest, TheDefaultFloorIsCentredInXAndZAndGrowsUpward) {
    struct Case {
        Vector3 size;
        std::vector<float> xs, ys, zs;
    };
    // An odd size is symmetric, as 3 gives -1 to 1, and an even size has its extra cell on the
    // positive side, as 4 gives -1 to 2 and 2 gives 0 to 1. The height is not centred: 2 gives 0
    // and 1.
    const Case cases[] = {
        {{3, 1, 4}, {-1, 0, 1}, {0}, {-1, 0, 1, 2}},
        {{2, 2, 1}, {0, 1}, {0, 1}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << "x" << c.size.z);
        // Two scenes are opened within one test, so the preparation that normally runs once per
        // test is repeated by hand for each size.
        ResetAll();
        SetUp();
        SandboxManager& manager = OpenSandbox([&c](SandboxManager& m) { m.DefaultMapSize = c.size; });
        std::vector<Vector3> expected;
        for (float x : c.xs)
            for (float y : c.ys)
                for (float z : c.zs)
                    expected.push_back({x, y, z});
        EXPECT_EQ(AsSet(CubePositions(*manager.cubeContainer)), AsSet(expected));
        // The sets above would hide two cubes in the same cell; the count does not.
        EXPECT_EQ(manager.cubeContainer->GetAllCubes().size(), expected.size());
    }
}

// The tables are read from the data folder's "../../ServerData/" when it exists; there the cube
// rows are written in reverse order, and more of them than the palette's eight slots.
TEST_F(SandboxEditorTest, ThePaletteHasASlotPerCubeRowInIdOrderWithTheFirstSelected) {
    const std::filesystem::path shipped = std::filesystem::path(TQV_SOURCE_DIR) / "content/tables";
    const std::filesystem::path serverData = Root() / "ServerData";
    std::filesystem::create_directories(serverData);
    // The other tables are copied too, because the editor reads its tables from this folder once
    // it exists.
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        std::filesystem::copy_file(entry.path(), serverData / entry.path().filename());
    {
        std::ifstream in(shipped / "CubeData.xml");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The text is cut into three parts: what stands before the first row, the rows, and the
        // closing tag with what follows it.
        const std::size_t first = text.find("  <CubeData>");
        const std::size_t end = text.rfind("</ArrayOfCubeData>");
        std::vector<std::string> rows;
        for (std::size_t at = first; at < end;) {
            // A row is taken up to and including its line break, so the rows can be joined again
            // in another order without touching the layout. This relies on rows that follow each
            // other directly.
            const std::size_t close = text.find("</CubeData>", at) + std::string("</CubeData>\n").size();
            rows.push_back(text.substr(at, close - at));
            at = close;
        }
        std::reverse(rows.begin(), rows.end());
        std::string reversed = text.substr(0, first);
        for (const std::string& row : rows)
            reversed += row;
        reversed += text.substr(end);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the editor reads it. It replaces the copy made above.
        std::ofstream(serverData / "CubeData.xml", std::ios::trunc) << reversed;
    }

    SandboxManager& manager = OpenSandbox();
    ASSERT_EQ(manager.state, SandboxManager::STATE::Make);
    std::vector<const Entity::CubeData*> rows;
    for (const Entity::CubeData& row : DataManager::Instance()->Cube().All())
        rows.push_back(&row);
    ASSERT_GT(rows.size(), 8u);
    // The first id is greater than the last, which proves that the reversed copy was read. Without
    // this check the order of the slots could simply come from the order of the file.
    ASSERT_GT(rows.front()->Id, rows.back()->Id);
    // Pointers are sorted, so the table itself keeps its reversed order.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Id < b->Id; });

    const std::vector<CubeSlot*>& slots = manager.cubeSlotController->curCubeSlots;
    // There are more rows than the palette starts with, so it has to add slots to match.
    ASSERT_EQ(slots.size(), rows.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(slots[i]->gameObject().ActiveInHierarchy());
        EXPECT_EQ(slots[i]->textCubeName->text, rows[i]->CubeKey);
        EXPECT_EQ(slots[i]->imageSelect->gameObject().ActiveSelf(), i == 0);
    }
    EXPECT_EQ(manager.nextCubeKey, rows.front()->CubeKey);

    // Pressing the fourth slot must change the next cube and move the mark; the loop below also
    // checks that the first slot has lost it.
    ASSERT_TRUE(slots[3]->GetComponent<platform::Button>()->Press());
    EXPECT_EQ(manager.nextCubeKey, rows[3]->CubeKey);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i]->imageSelect->gameObject().ActiveSelf(), i == 3);
}

TEST_F(SandboxEditorTest, AMissingTableFolderStopsTheEditorOnceWithTheReasonShown) {
    // The folder is not created, so reading the first table from it has to fail.
    const std::filesystem::path missing = Root() / "no_tables";
    SandboxManager& manager = OpenSandbox([&](SandboxManager& m) { m.tableFolder = missing; });
    // Counts warnings and errors that mention the folder; information lines may name it without
    // being counted.
    const auto errorsNamingTheFolder = [&] {
        int errors = 0;
        for (const base::LogLine& line : log_.Lines())
            if (line.level != base::LogLevel::Info && line.text.find(missing.string()) != std::string::npos)
                ++errors;
        return errors;
    };
    const int errors = errorsNamingTheFolder();
    EXPECT_GE(errors, 1);
    // An editor that tried again in each frame would add errors here, so an unchanged count shows
    // that it stopped.
    Frames(5);
    EXPECT_EQ(errorsNamingTheFolder(), errors);
    EXPECT_EQ(manager.state, SandboxManager::STATE::Error);
    EXPECT_NE(manager.errorMessage.find(missing.string()), std::string::npos) << manager.errorMessage;
    // The table that could not be read is named with its file.
    EXPECT_NE(manager.errorMessage.find((missing / "").string()), std::string::npos) << manager.errorMessage;
    EXPECT_NE(manager.errorMessage.find("Data.xml"), std::string::npos) << manager.errorMessage;
    EXPECT_EQ(manager.textMode->text, "[Mode] Error");
    // The reason takes the place of the key list under the first line of the guide.
    EXPECT_EQ(manager.textGuide->text, "GUIDE(Click Hide)\n" + manager.errorMessage);
}

// The camera's ray through the pointer finds the top face of the floor cube at the origin.
TEST_F(SandboxEditorTest, TheGhostSitsOnTheFaceUnderThePointer) {
    SandboxManager& manager = OpenSandbox([](SandboxManager& m) { m.DefaultMapSize = {3, 1, 3}; });
    // The floor cube at the origin reaches up to y = 0.5, so this is the middle of its top face,
    // and the ghost is expected one cell higher at y = 1.
    MoveTo(ScreenPointOf({0, 0.5f, 0}));
    Frame();
    ASSERT_NE(manager.goShowCube.Get(), nullptr);
    EXPECT_TRUE(manager.goShowCube.Get()->ActiveSelf());
    EXPECT_EQ(manager.showCube.Get()->GetPosition(), (Vector3{0, 1, 0}));

    // Past the floor the ray finds nothing and the ghost hides.
    MoveTo(ScreenPointOf({0, 0.5f, 40}));
    Frame();
    EXPECT_FALSE(manager.goShowCube.Get()->ActiveSelf());
}

TEST_F(SandboxEditorTest, TheGhostStepsOutOfTheFaceByTheHitCubesSize) {
    SandboxManager& manager = OpenForEditing();
    // The hit cube stands at the origin and is one unit in size, so the expected position is equal
    // to the normal. Faces below and beside the cube work like the top one.
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 0, 0}, {1, 0, 0}},   {{-1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}},
        {{0, -1, 0}, {0, -1, 0}}, {{0, 0, 1}, {0, 0, 1}},   {{0, 0, -1}, {0, 0, -1}},
    };
    for (const auto& [normal, expected] : cases) {
        Aim(manager, {0, 0, 0}, normal);
        EXPECT_EQ(manager.showCube.Get()->GetPosition(), expected);
    }
}

TEST_F(SandboxEditorTest, AClickPlacesTheGhostsCubeAndADragExtendsOnlyAlongTheLockedAxis) {
    SandboxManager& manager = OpenForEditing();
    const std::size_t floor = manager.cubeContainer->GetAllCubes().size();
    Aim(manager, {0, 0, 0}, {0, 1, 0});
    Click(KeyCode::Mouse0, {100, 100});
    ASSERT_NE(CubeAt(manager, {0, 1, 0}), nullptr);
    // One click adds exactly one cube, even though press and release are handled in two different
    // frames.
    EXPECT_EQ(manager.cubeContainer->GetAllCubes().size(), floor + 1);

    // A new click above the floor locks y; the drag then places upward only.
    Aim(manager, {0, 1, 0}, {0, 1, 0});
    // The key and the button are queued together and both act in the next frame, which places the
    // ghost's cube at y = 2 and starts the drag.
    KeyDown(KeyCode::LeftControl);
    ButtonDown(KeyCode::Mouse0, {100, 120});
    Frame();
    EXPECT_NE(CubeAt(manager, {0, 2, 0}), nullptr);
    // The lock is taken from the face that was aimed at when the button went down, here the top,
    // so y is the axis left free.
    EXPECT_TRUE(manager.makeCubeY);
    Aim(manager, {0, 2, 0}, {0, 1, 0});
    // The pointer has to move as well for the drag to go on, so it gets a new point after the
    // ghost has been put on the next face.
    MoveTo({100, 140});
    Frame();
    EXPECT_NE(CubeAt(manager, {0, 3, 0}), nullptr);
    // A step that leaves the column places nothing.
    Aim(manager, {0, 3, 0}, {1, 0, 0});
    MoveTo({120, 160});
    Frame();
    EXPECT_EQ(CubeAt(manager, {1, 3, 0}), nullptr);
    ButtonUp(KeyCode::Mouse0, {120, 160});
    KeyUp(KeyCode::LeftControl);
    Frame();
    // Releasing the button clears the locks, so the next drag can choose another axis.
    EXPECT_FALSE(manager.makeCubeX || manager.makeCubeY || manager.makeCubeZ);
    // The three cubes are those at y = 1, 2 and 3; a cube placed twice in the same cell would
    // raise the count.
    EXPECT_EQ(manager.cubeContainer->GetAllCubes().size(), floor + 3);
}

TEST_F(SandboxEditorTest, ARightReleaseAwayFromTheLastClickRemovesTheLastHoveredCube) {
    SandboxManager& manager = OpenForEditing();
    const std::size_t floor = manager.cubeContainer->GetAllCubes().size();
    // The face aimed at belongs to the floor cube at (1, 0, 0), which therefore counts as hovered,
    // while the click puts a new cube above it at (1, 1, 0).
    Aim(manager, {1, 0, 0}, {0, 1, 0});
    Click(KeyCode::Mouse0, {200, 200});
    ASSERT_EQ(manager.cubeContainer->GetAllCubes().size(), floor + 1);

    // Within half a pixel of the click nothing goes.
    Click(KeyCode::Mouse1, {200.3f, 200});
    EXPECT_EQ(manager.cubeContainer->GetAllCubes().size(), floor + 1);
    // Elsewhere the hovered cube goes, even with the pointer no longer over it.
    Click(KeyCode::Mouse1, {400, 300});
    // The hovered floor cube is removed and the one that was just placed on it stays.
    EXPECT_EQ(CubeAt(manager, {1, 0, 0}), nullptr);
    EXPECT_NE(CubeAt(manager, {1, 1, 0}), nullptr);
}

TEST_F(SandboxEditorTest, ControlWithTheRightButtonHeldErasesEveryCubePassedOver) {
    SandboxManager& manager = OpenForEditing();
    // Both are queued without a frame, so they take effect in the first Aim and stay held through
    // the whole loop.
    KeyDown(KeyCode::LeftControl);
    ButtonDown(KeyCode::Mouse1, {10, 10});
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        Aim(manager, {x, 0, 0}, {0, 1, 0});
        // Aim asks for the ghost to be shown, yet it is hidden again while cubes are being erased.
        EXPECT_FALSE(manager.goShowCube.Get()->ActiveSelf());
    }
    // One more frame lets the last removal finish before the cells are looked up.
    Frame();
    for (float x : {-1.0f, 0.0f, 1.0f})
        EXPECT_EQ(CubeAt(manager, {x, 0, 0}), nullptr);
    // The floor of 3 by 3 has nine cubes, and nine less the three passed over leaves six.
    EXPECT_EQ(manager.cubeContainer->GetAllCubes().size(), 6u);
}

TEST_F(SandboxEditorTest, WhileLeftAltIsHeldNothingIsPlacedOrRemoved) {
    SandboxManager& manager = OpenForEditing();
    const std::set<Point> before = AsSet(CubePositions(*manager.cubeContainer));
    // The key is queued ahead of Aim, whose frame makes it held before the first click begins.
    KeyDown(KeyCode::LeftAlt);
    Aim(manager, {0, 0, 0}, {0, 1, 0});
    Click(KeyCode::Mouse0, {300, 300});
    // The second click is far from the first, so the rule about clicks at the same place cannot be
    // what spares the cube.
    Click(KeyCode::Mouse1, {500, 500});
    EXPECT_EQ(AsSet(CubePositions(*manager.cubeContainer)), before);
}

TEST_F(SandboxEditorTest, TabPlaysOnTheBuiltSurfaceWithDummiesAndTabAgainClearsThem) {
    auto map = std::make_shared<SandboxMapDataSO>("spawn");
    // Five by five ground cubes get the ids 1 to 25 from the size of the list, which is why the
    // spawn cube below has 26.
    for (float x = -2; x <= 2; ++x)
        for (float z = -2; z <= 2; ++z)
            map->cubeData.push_back(
                {static_cast<int>(map->cubeData.size()) + 1, "Ground", {x, 0, z}, {}, {1, 1, 1}});
    // The spawn cube is off the centre in both x and z, so a body that started over the origin
    // would be noticed.
    map->cubeData.push_back({26, "Spawn", {2, 1, 1}, {}, {1, 1, 1}});
    SandboxManager& manager = OpenSandbox([&map](SandboxManager& m) { m.LoadMapData = map; });
    // The default floor was built on opening; loading replaces it by the map set above.
    manager.LoadMap();
    Frame();
    ASSERT_FALSE(manager.surfaces.empty());
    // The surface for walking exists in make mode but is built on the change to play, when the
    // cubes no longer move.
    EXPECT_FALSE(manager.surfaces.front()->IsBuilt());

    Tap(KeyCode::Tab);
    EXPECT_EQ(manager.textMode->text, "[Mode] Play");
    EXPECT_EQ(manager.textGuide->text, kPlayGuide);
    EXPECT_TRUE(manager.surfaces.front()->IsBuilt());
    SandboxPlayer* player = manager.sandboxPlayer.Get();
    ASSERT_NE(player, nullptr);
    // Height is left out here because the body is still falling on to its cube; it is checked
    // after it has come to rest.
    EXPECT_EQ(player->transform().Position().x, 2);
    EXPECT_EQ(player->transform().Position().z, 1);
    EXPECT_TRUE(manager.sbCamCtrl->isPlayMode);
    EXPECT_EQ(manager.sbCamCtrl->playTarget, &player->transform());

    Tap(KeyCode::Q);
    Tap(KeyCode::Q);
    Frames(30);
    EXPECT_EQ(CountTagged(TagKey::SandboxDummy), 2);
    // The body lands on the spawn cube's top.
    EXPECT_NEAR(player->transform().Position().y, 1.5f, 1e-3f);

    Tap(KeyCode::Tab);
    // Leaving play mode clears the dummies as well as the player, and the handle to the player
    // reads as null afterwards.
    EXPECT_EQ(CountTagged(TagKey::SandboxDummy), 0);
    EXPECT_EQ(CountTagged(TagKey::Player), 0);
    EXPECT_EQ(manager.sandboxPlayer.Get(), nullptr);
    EXPECT_FALSE(manager.sbCamCtrl->isPlayMode);
    EXPECT_EQ(manager.textMode->text, "[Mode] Make");
    EXPECT_EQ(manager.textGuide->text, kMakeGuide);
}

// Without spawn cubes every body starts over the origin; a dummy there is in reach of the attack.
TEST_F(SandboxEditorTest, TwoAttacksFinishADummyWhichIsThenRemoved) {
    SandboxManager& manager = OpenSandbox([](SandboxManager& m) { m.DefaultMapSize = {5, 1, 5}; });
    Tap(KeyCode::Tab);
    Tap(KeyCode::Q);
    Frames(30);
    ASSERT_EQ(CountTagged(TagKey::SandboxDummy), 1);
    SandboxPlayer* player = manager.sandboxPlayer.Get();
    ASSERT_NE(player, nullptr);
    // The player stands on the floor cubes centred at y = 0, whose top is at 0.5.
    EXPECT_NEAR(player->transform().Position().y, 0.5f, 1e-3f);
    for (int attack = 0; attack < 2; ++attack) {
        Tap(KeyCode::LeftControl);
        // The pause lets one attack run its course before the next key press, so that both of them
        // count.
        Frames(40);
    }
    // A beaten dummy is not removed in the same frame, so another second passes before the count.
    Frames(60);
    EXPECT_EQ(CountTagged(TagKey::SandboxDummy), 0);
    // The manager's list still has its entry after the object is gone, so code that goes through
    // the list has to expect dummies that no longer exist.
    EXPECT_EQ(manager.sandboxDummies.size(), 1u);
}

TEST_F(SandboxEditorTest, ASavedMapLoadsBackWithTheSameRecords) {
    SandboxManager& manager = OpenForEditing({2, 1, 2});
    Aim(manager, {0, 0, 0}, {0, 1, 0});
    // The key changes while a ghost of the earlier kind is already there, so the second Aim has to
    // show the new kind.
    manager.SetNextCube("Stone");
    Aim(manager, {0, 0, 0}, {0, 0, -1});
    Click(KeyCode::Mouse0, {50, 50});
    ASSERT_TRUE(manager.SaveMap("roundtrip"));

    std::shared_ptr<SandboxMapDataSO> saved = SandboxMapDataSO::LoadSaved("roundtrip");
    ASSERT_NE(saved, nullptr);
    // The floor of 2 by 2 gives four records, and the stone cube placed at z = -1 is the fifth.
    EXPECT_EQ(saved->cubeData.size(), 5u);
    manager.LoadMapData = saved;
    manager.LoadMap();
    Frame();
    SandboxMapDataSO reloaded("reloaded");
    // The records are gathered again from the cubes that were built, so the comparison covers the
    // way from file to scene and back, with kinds and ids and not just positions.
    reloaded.SetData(manager.cubeContainer->GetAllCubes());
    EXPECT_EQ(reloaded.cubeData, saved->cubeData);
    EXPECT_EQ(AsSet(CubePositions(*manager.cubeContainer)),
              AsSet({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, -1}}));
}

TEST_F(SandboxEditorTest, SavingOutsideMakeModeIsRefused) {
    SandboxManager& manager = OpenForEditing();
    // One tap leaves the editor in play mode, where the map must not be written.
    Tap(KeyCode::Tab);
    EXPECT_FALSE(manager.SaveMap("refused"));
    EXPECT_TRUE(log_.Contains("[Mode] Make가 아닙니다."));
    // The refusal has to come before the file is created, since an empty or partial file would
    // also count as a saved map.
    EXPECT_FALSE(std::filesystem::exists(SandboxMapDataSO::FilePath("refused")));
}

}  // namespace
}  // namespace tqv::test
