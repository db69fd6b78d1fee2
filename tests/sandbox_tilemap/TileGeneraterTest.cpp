// The land tile map: its grid, the plots laid on it, selection by click and by banner, and the
// pinch zoom.
#include <any>

#include "TileMapFixture.h"
#include "framework/GameEventManager.h"
#include "framework/GameEventPath.h"
#include "framework/ParamGameEventListener.h"
#include "platform/Camera.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/MeshFilter.h"
#include "platform/Screen.h"
#include "platform/UiLayout.h"
#include "sandbox/tilemap/TileCamera.h"
#include "sandbox/tilemap/TilePointer.h"
#include "sandbox/tilemap/TileSlot.h"
#include "sandbox/tilemap/UITileInfo.h"

namespace tqv::test {
namespace {

using platform::UiDriver;
using platform::Vector3;

// A grid of x by z cells has (x + 1) * (z + 1) corners and six indices per cell: 3 by 2 gives 4 *
// 3 = 12 and 3 * 2 * 6 = 36. The first corner lies at minus half the size in whole numbers, so 3
// cells run from -1 to 2, and a single cell from 0 to 1.
TEST(TileGridMesh, HasAVertexPerCornerAndTwoTrianglesPerCell) {
    struct Case {
        int x, z;
        size_t vertices, indices;
        Vector3 first, last;
    };
    const Case cases[] = {
        {100, 100, 10201, 60000, {-50, 0, -50}, {50, 0, 50}},
        {3, 2, 12, 36, {-1, 0, -1}, {2, 0, 1}},
        {1, 1, 4, 6, {0, 0, 0}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto mesh = TileGenerater::BuildGridMesh(c.x, c.z, 1);
        EXPECT_EQ(mesh->vertices.size(), c.vertices) << c.x << "x" << c.z;
        EXPECT_EQ(mesh->triangles.size(), c.indices) << c.x << "x" << c.z;
        EXPECT_TRUE(mesh->IsValid());
        EXPECT_EQ(mesh->vertices.front(), c.first);
        EXPECT_EQ(mesh->vertices.back(), c.last);
        const int columns = c.x + 1;
        // Vertices run row by row, so index columns is the corner one row beyond index 0. For 3 by
        // 2 the first cell is 0, 4, 5 and 0, 5, 1: two triangles sharing the edge from 0 to 5.
        EXPECT_EQ(std::vector<int32_t>(mesh->triangles.begin(), mesh->triangles.begin() + 6),
                  (std::vector<int32_t>{0, columns, columns + 1, 0, columns + 1, 1}));
        // The texture coordinate divides by the number of corners, not cells, so it stays below 1:
        // the last corner of 3 cells has 3 / 4.
        EXPECT_FLOAT_EQ(mesh->uv.back().x, static_cast<float>(c.x) / (c.x + 1));
    }
}

// One zero side is enough to refuse the grid. The caller still gets a mesh object, only without
// vertices, so it need not test for null.
TEST(TileGridMesh, ABadSizeGivesAnEmptyMeshAndALine) {
    platform::LogCapture log;
    const auto mesh = TileGenerater::BuildGridMesh(0, 5, 1);
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_TRUE(log.Contains("[Tile] Error : grid size 0 x 5"));
}

class TileMap : public TileMapFixture {
protected:
    struct Selected {
        Vector3 position;
        std::optional<LandTileData> data;
        platform::Vector2Int cell;
    };
    // Records each selection raised from this call on. Tests that make a preparatory selection
    // call it afterwards to keep that one out of the list.
    void ListenToSelection() {
        listener_.AddGameEvent(GameEventPath::PGE_TileSelect, [this](const GameEventArgs& args) {
            // The pointer form of any_cast gives null when the argument holds no LandTileData,
            // which is how a free cell arrives. The reference form used for the other two
            // arguments would throw.
            const auto* data = std::any_cast<LandTileData>(&args[1]);
            selected_.push_back({std::any_cast<Vector3>(args[0]), data ? std::optional(*data) : std::nullopt,
                                 std::any_cast<platform::Vector2Int>(args[2])});
        });
    }
    static platform::Transform& Selecter() { return UiDriver::Find("TileSelecter")->transform(); }
    static TilePointer& Pointer() { return *UiDriver::Find("TilePointer")->GetComponent<TilePointer>(); }
    // The list may also hold slots that are switched off, such as those left after a rebuild with
    // fewer plots, so its size alone does not tell how many plots are visible.
    std::vector<TileSlot*> ShownSlots() const {
        std::vector<TileSlot*> shown;
        for (const auto& slot : Map().tileSlotList)
            if (slot.Get() && slot.Get()->gameObject().ActiveSelf())
                shown.push_back(slot.Get());
        return shown;
    }

    ParamGameEventListener listener_;
    std::vector<Selected> selected_;
};

// A 2 by 2 plot at (10, 20) owns x 10 to 11 and y 20 to 21. Its slot stands at the corner (10, 0,
// 20), while events and the frame use the centre: 10 + 2 / 2 = 11 and 20 + 2 / 2 = 21.
TEST_F(TileMap, APlotCoversItsCellsAndIsFramedWhole) {
    UseLandRows({LandRow(7, "10,20", "2,2", "Mira")});
    std::vector<Vector3> centres;
    // Has to listen before the map opens, since these events are raised while the plots are laid.
    listener_.AddGameEvent(GameEventPath::PGE_GenerateTile, [&centres](const GameEventArgs& args) {
        centres.push_back(std::any_cast<Vector3>(args[0]));
    });
    OpenTileMap();
    for (platform::Vector2Int cell : {platform::Vector2Int{10, 20}, {11, 20}, {10, 21}, {11, 21}})
        ASSERT_NE(Map().GetInfo(cell), nullptr) << cell.x << "," << cell.y;
    // The first cells past the plot's far edge in x and in y, to catch a range that is one too
    // long.
    EXPECT_EQ(Map().GetInfo({12, 20}), nullptr);
    EXPECT_EQ(Map().GetInfo({10, 22}), nullptr);
    ASSERT_EQ(ShownSlots().size(), 1u);
    EXPECT_EQ(ShownSlots()[0]->transform().LocalPosition(), (Vector3{10, 0, 20}));
    EXPECT_EQ(centres, std::vector<Vector3>{(Vector3{11, 0, 21})});

    ListenToSelection();
    // Picks the corner farthest from the plot's origin, so a frame drawn around the clicked cell
    // alone would fail the checks below.
    Pointer().SelectSlot({11, 21});
    ASSERT_EQ(selected_.size(), 1u);
    EXPECT_EQ(selected_[0].position, (Vector3{11, 0, 21}));
    EXPECT_EQ(selected_[0].data->Id, 7);
    EXPECT_EQ(Selecter().Position(), (Vector3{11, 0, 21}));
    EXPECT_EQ(Selecter().Find("ScaleTarget")->LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(UiDriver::GetText("TileSelecter/HolderText"), "Mira");
}

// Follows a press from the screen to a cell. With no plot there, the frame shrinks to one cell and
// the panel shows its empty view.
TEST_F(TileMap, AClickOnAFreeCellFramesThatCellAndOpensTheEmptyPanel) {
    UseLandRows({LandRow(7, "10,20", "2,2", "Mira")});
    OpenTileMap();
    ListenToSelection();
    // The camera looks straight down; the point under the screen's middle is the rig's place.
    auto& rig = UiDriver::Find("TileCamera")->transform();
    // Places the rig over the middle of cell (3, 4), half a cell from each border, so small
    // rounding errors cannot move the click to a neighbour.
    rig.SetPosition({3.5f, 0, 4.5f});
    const platform::Vector2 middle{platform::Screen::Width() / 2.0f, platform::Screen::Height() / 2.0f};
    platform::Input::Queue({platform::InputEvent::Kind::PointerDown, platform::KeyCode::Mouse0, middle});
    // Queued input takes effect during the next step, so the selection is checked only after it.
    platform::Engine::Step(1.0f / 60);
    ASSERT_EQ(selected_.size(), 1u);
    EXPECT_EQ(selected_[0].cell, (platform::Vector2Int{3, 4}));
    EXPECT_FALSE(selected_[0].data);
    EXPECT_EQ(Selecter().LocalPosition(), (Vector3{3.5f, 0, 4.5f}));
    EXPECT_EQ(Selecter().Find("ScaleTarget")->LocalScale(), Vector3::One());
    EXPECT_EQ(UiDriver::GetText("TileSelecter/HolderText"), "Empty");
    EXPECT_EQ(UiDriver::GetText("TileSelecter/CoordText"), "[3, 4]");
    EXPECT_TRUE(UiDriver::IsVisible("UILandInfo/emptyView"));
    EXPECT_EQ(UiDriver::GetText("UILandInfo/textCoordinate"), "3, 4");
}

// The plot is for sale because that is what makes MarketButton visible. A first selection opens
// the panel, and only later selections are recorded, so an empty list means the press did not
// reach the map behind the panel.
TEST_F(TileMap, AClickOnThePanelsButtonSelectsNothing) {
    UseLandRows({LandRow(7, "10,20", "2,2", "Mira", "", 1)});
    OpenTileMap();
    Pointer().SelectSlot({10, 20});
    platform::Engine::Step(1.0f / 60);
    ListenToSelection();
    // Press the panel's close button where it sits on the screen.
    const auto nodes = platform::UiLayout::Resolve(
        {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())});
    const platform::GameObject* button = UiDriver::Find("UILandInfo/MarketButton");
    platform::Vector2 at{};
    for (const auto& node : nodes)
        if (node.object == button)
            at = {node.rect.x + node.rect.width / 2, node.rect.y + node.rect.height / 2};
    // The point stays at (0, 0) when the button has no node in the layout. Stopping here prevents
    // a press in the screen's corner from passing for a press on the button.
    ASSERT_NE(at.x, 0);
    platform::Input::Queue({platform::InputEvent::Kind::PointerDown, platform::KeyCode::Mouse0, at});
    platform::Engine::Step(1.0f / 60);
    EXPECT_TRUE(selected_.empty());
}

// Mira's plot covers (10, 20) to (11, 21) and Tobin's (11, 21) to (12, 22), so they share just
// (11, 21). The earlier row keeps that cell; the later plot keeps its other cells and still gets a
// slot.
TEST_F(TileMap, AnOverlapKeepsTheFirstPlotAndLogsEachSharedCell) {
    UseLandRows({LandRow(1, "10,20", "2,2", "Mira"), LandRow(2, "11,21", "2,2", "Tobin")});
    platform::LogCapture log;
    OpenTileMap();
    // The line names the holder of the plot that came second and the contested cell. The text is
    // matched literally, so rewording the message breaks this test.
    EXPECT_TRUE(log.Contains("[Tile] Error : Tobin Pos 중복 (11, 21)"));
    EXPECT_FALSE(log.Contains("Pos 중복 (12, 21)"));
    EXPECT_EQ(Map().GetInfo({11, 21})->Id, 1);
    EXPECT_EQ(Map().GetInfo({12, 22})->Id, 2);
    EXPECT_EQ(ShownSlots().size(), 2u);
}

// The first row uses the wrong separator and the second has a size that is no number. The good row
// comes last to show that a bad one is skipped without ending the build.
TEST_F(TileMap, APlotWithABadCellTextIsLoggedAndLeftOut) {
    UseLandRows({LandRow(1, "10;20", "2,2"), LandRow(2, "5,5", "x,1"), LandRow(3, "1,1", "1,1")});
    platform::LogCapture log;
    OpenTileMap();
    EXPECT_TRUE(log.Contains("[Tile] Error : 1 coordinate '10;20' size '2,2'"));
    EXPECT_TRUE(log.Contains("[Tile] Error : 2 coordinate '5,5' size 'x,1'"));
    EXPECT_EQ(ShownSlots().size(), 1u);
    EXPECT_EQ(Map().GetInfo({1, 1})->Id, 3);
}

// The size picks the boss decoration for 3 by 3 and 2 by 2, while the 1 by 1 plot takes the one
// named by its event path.
TEST_F(TileMap, BossPlotsGetTheirDecorationAndARebuildClearsStaleSlots) {
    UseLandRows({LandRow(1, "10,10", "3,3"), LandRow(2, "14,10", "2,2"),
                 LandRow(3, "17,10", "1,1", "", "", 0, "is_bush")});
    OpenTileMap();
    // Looks through both decoration groups, since a decoration may sit in the group that is scaled
    // with the plot or in the one that is not.
    const auto shownDecorations = [](TileSlot& slot) {
        std::vector<std::string> names;
        for (const char* group : {TileSlot::kScaleEnable, TileSlot::kScaleDisable})
            for (platform::Transform* decoration : slot.transform().Find(group)->Children())
                if (decoration->gameObject().ActiveSelf())
                    names.push_back(decoration->gameObject().Name());
        return names;
    };
    ASSERT_EQ(ShownSlots().size(), 3u);
    EXPECT_EQ(shownDecorations(*ShownSlots()[0]), std::vector<std::string>{"Is_boss_3x3"});
    EXPECT_EQ(shownDecorations(*ShownSlots()[1]), std::vector<std::string>{"Is_boss_2x2"});
    EXPECT_EQ(shownDecorations(*ShownSlots()[2]), std::vector<std::string>{"is_bush"});
    EXPECT_EQ(ShownSlots()[0]->transform().Find(TileSlot::kScaleEnable)->LocalScale(), (Vector3{3, 3, 3}));

    // Going from three plots to one checks what a rebuild must clear: surplus slots are hidden,
    // the remaining slot shows no old decoration, and the cells of removed plots are forgotten.
    UseLandRows({LandRow(9, "0,0", "1,1")});
    Map().UpdateTile();
    ASSERT_EQ(ShownSlots().size(), 1u);
    EXPECT_TRUE(shownDecorations(*ShownSlots()[0]).empty());
    EXPECT_EQ(Map().GetInfo({10, 10}), nullptr);
}

// The banner's record is given an id and a coordinate but no size, so the centre (11, 0, 21) can
// come only from the plot laid on the map.
TEST_F(TileMap, ABannerSelectsItsPlotAndABadCellTextRaisesNothing) {
    UseLandRows({LandRow(7, "10,20", "2,2", "Mira")});
    OpenTileMap();
    ListenToSelection();
    platform::GameObject* bannerObject = platform::GameObject::Create("Banner");
    auto* banner = bannerObject->AddComponent<UITileInfo>();
    LandTileData record;
    record.Id = 7;
    record.Coordinate = "10,20";
    banner->Build({}, record);
    banner->OnClickBanner();
    ASSERT_EQ(selected_.size(), 1u);
    EXPECT_EQ(selected_[0].position, (Vector3{11, 0, 21}));

    platform::LogCapture log;
    record.Coordinate = "10,twenty";
    banner->Build({}, record);
    banner->OnClickBanner();
    // Still the one selection from the first click: unreadable text leads to a log line and no
    // event.
    EXPECT_EQ(selected_.size(), 1u);
    EXPECT_TRUE(log.Contains("[Tile] Error : banner of plot 7 has the coordinate '10,twenty'"));
}

TEST_F(TileMap, TheShippedLandTableBuildsEveryPlot) {
    ASSERT_TRUE(DataManager::Initialize((platform::Paths::ContentRoot() / "tables").string(),
                                        std::make_shared<ClientDataByteReader>())
                    .ok);
    OpenTileMap();
    // Equal counts mean that no shipped row was dropped for bad cell text.
    EXPECT_EQ(ShownSlots().size(), DataManager::Instance()->LandTile().All().size());
}

class TileCameraPinch : public TileMapFixture {
protected:
    // Finger 0 doubles as the left mouse button, while other fingers carry no key. The pointer id
    // tells the fingers apart.
    static void Touch(platform::InputEvent::Kind kind, int finger, platform::Vector2 at) {
        platform::InputEvent event{kind, finger == 0 ? platform::KeyCode::Mouse0 : platform::KeyCode::None,
                                   at};
        event.pointerId = finger;
        platform::Input::Queue(event);
    }
    // Zoom is the camera's local z below the rig, so panning the rig does not change it.
    static float Zoom() { return UiDriver::Find("TileCamera/Main Camera")->transform().LocalPosition().z; }
};

TEST_F(TileCameraPinch, SpreadingRaisesTheZoomByTheSquaredGrowthWithinItsBounds) {
    UseLandRows({});
    OpenTileMap();
    struct Case {
        float spreadTo;  // the second finger's x; the first stays at 0
        float zoom;
    };
    // From 8: 400^2 -> 600^2 adds 200000 * 0.00001 = 2 (10 at most); back to 100 removes 3.5.
    const Case cases[] = {{600, 10}, {100, 6.5f}, {0, 6.4f}, {0, 6.4f}, {1000, 10}, {0, 3}};
    Touch(platform::InputEvent::Kind::PointerDown, 0, {0, 500});
    Touch(platform::InputEvent::Kind::PointerDown, 1, {400, 500});
    platform::Engine::Step(1.0f / 60);
    // Putting the fingers down only sets the distance to measure from; the zoom must stay at its
    // starting value until one of them moves.
    EXPECT_FLOAT_EQ(Zoom(), 8);
    // Each case starts from the spread and zoom the last one left. From 100 to 0 removes 10000 *
    // 0.00001 = 0.1, giving 6.4, and no movement changes nothing. From 0 to 1000 would add 10 but
    // stops at 10, and the way back would remove 10 but stops at 3.
    for (const Case& c : cases) {
        Touch(platform::InputEvent::Kind::PointerMove, 1, {c.spreadTo, 500});
        platform::Engine::Step(1.0f / 60);
        EXPECT_NEAR(Zoom(), c.zoom, 1e-3) << c.spreadTo;
    }
}

TEST_F(TileCameraPinch, TheHeldButtonPansTheRigUnlessTwoFingersAreDown) {
    UseLandRows({});
    OpenTileMap();
    int moves = 0;
    // Declared after moves, so it is destroyed before the counter its callback refers to.
    ParamGameEventListener listener;
    listener.AddGameEvent(GameEventPath::PGE_TileCamMove, [&moves](const GameEventArgs&) { ++moves; });
    platform::Transform& rig = UiDriver::Find("TileCamera")->transform();
    const Vector3 start = rig.Position();
    platform::Input::Queue({platform::InputEvent::Kind::PointerDown, platform::KeyCode::Mouse1, {100, 100}});
    platform::InputEvent axis{platform::InputEvent::Kind::Axis};
    axis.axis = "Mouse X";
    axis.value = 1;
    platform::Input::Queue(axis);
    axis.axis = "Mouse Y";
    axis.value = 0.5f;
    platform::Input::Queue(axis);
    platform::Engine::Step(1.0f / 60);
    // The rig moves against the mouse, as if the ground were dragged: 0.033 per unit of axis, so 1
    // gives -0.033 in x and 0.5 gives -0.0165 in z.
    const Vector3 moved = rig.Position() - start;
    EXPECT_NEAR(moved.x, -0.033f, 1e-5);
    EXPECT_NEAR(moved.z, -0.0165f, 1e-5);
    EXPECT_EQ(moves, 1);

    // The right button is still held when this finger goes down. From here the rig must keep its
    // place and raise no further move event.
    Touch(platform::InputEvent::Kind::PointerDown, 1, {300, 300});
    platform::Engine::Step(1.0f / 60);
    EXPECT_EQ(rig.Position(), start + moved);
    EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace tqv::test
