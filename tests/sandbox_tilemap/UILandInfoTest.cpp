// The land information panel as a selection on the map opens it, per kind of cell and game mode.
#include "TileMapFixture.h"
#include "framework/GameSettings.h"
#include "platform/EngineLog.h"
#include "sandbox/tilemap/ImageTextSelector.h"
#include "sandbox/tilemap/LandSlot.h"
#include "sandbox/tilemap/RoomSettings.h"
#include "sandbox/tilemap/TilePointer.h"
#include "sandbox/tilemap/UITileSelector.h"

namespace tqv::test {
namespace {

using platform::UiDriver;

// The order matters: Shown returns names in the order it was given them, so the expected lists of
// the cases must follow this one.
const std::vector<std::string> kCategories = {
    "Category_survival", "Category_competition", "Category_sandbox", "Category_dungeon", "Category_free",
    "Category_team",     "Category_coop",        "Category_mobdie",  "Category_goal",    "Category_ox"};

class LandInfo : public TileMapFixture {
protected:
    // Selects by cell through the pointer component, which leaves camera position and screen
    // coordinates out of these tests.
    static void Select(platform::Vector2Int cell) {
        UiDriver::Find("TilePointer")->GetComponent<TilePointer>()->SelectSlot(cell);
    }
    // Filters the names down to the visible ones and keeps their order. The middle part of the
    // path must be empty or end in a slash, as in "ModeInfo/".
    static std::vector<std::string> Shown(const std::vector<std::string>& names, const std::string& under) {
        std::vector<std::string> shown;
        for (const std::string& name : names)
            if (UiDriver::IsVisible("UILandInfo/" + under + name))
                shown.push_back(name);
        return shown;
    }
};

// All cases run on the same open panel, so each also checks that the one before left nothing
// behind: the MarketButton of the plot for sale must be gone when the next plot is shown.
TEST_F(LandInfo, ShowsTheViewOfEachKindOfCell) {
    UseLandRows({LandRow(1, "0,0", "1,1"), LandRow(2, "2,0", "1,1", "Mira"),
                 LandRow(3, "4,0", "1,1", "", "", 1),
                 LandRow(4, "6,0", "2,2", "Tobin", "GameModeSetting_Competition"),
                 LandRow(5, "9,0", "1,1", "", "GameModeSetting_Sandbox")});
    OpenTileMap();
    struct Case {
        platform::Vector2Int cell;
        const char* holder;
        const char* coordinate;
        const char* id;
        std::vector<std::string> views;
        std::vector<std::string> buttons;  // of EnterButton, MarketButton, SaleMark, ModeInfo
        std::vector<std::string> categories;
        const char* modeName;
    };
    // Cell (4, 7) belongs to no plot and reads "Empty", while a plot without a holder reads
    // "Land". Cell (7, 1) lies inside the 2 by 2 plot at (6, 0), so the panel gives the plot's own
    // coordinate "6, 0", not that of the chosen cell.
    const Case cases[] = {
        {{4, 7}, "Empty", "4, 7", "", {"emptyView"}, {}, {}, ""},
        {{0, 0}, "Land", "0, 0", "#1", {"landView"}, {}, {}, ""},
        {{2, 0}, "Mira", "2, 0", "#2", {"holdView"}, {}, {}, ""},
        {{4, 0}, "Land", "4, 0", "#3", {"landView"}, {"MarketButton", "SaleMark"}, {}, ""},
        {{7, 1},
         "Tobin",
         "6, 0",
         "#4",
         {"holdView"},
         {"EnterButton", "ModeInfo"},
         {"Category_competition", "Category_team", "Category_goal"},
         "GameModeSetting_Competition"},
        {{9, 0},
         "Land",
         "9, 0",
         "#5",
         {"landView"},
         {"EnterButton", "ModeInfo"},
         {"Category_sandbox"},
         "GameModeSetting_Sandbox"},
    };
    for (const Case& c : cases) {
        Select(c.cell);
        SCOPED_TRACE(c.holder + std::string(" ") + c.coordinate);
        EXPECT_EQ(UiDriver::GetText("UILandInfo/textHolderName"), c.holder);
        EXPECT_EQ(UiDriver::GetText("UILandInfo/textCoordinate"), c.coordinate);
        EXPECT_EQ(UiDriver::GetText("UILandInfo/textID"), c.id);
        EXPECT_EQ(Shown({"holdView", "landView", "emptyView"}, ""), c.views);
        EXPECT_EQ(Shown({"EnterButton", "MarketButton", "SaleMark", "ModeInfo"}, ""), c.buttons);
        EXPECT_EQ(Shown(kCategories, "ModeInfo/"), c.categories);
        EXPECT_EQ(UiDriver::GetText("UILandInfo/ModeInfo/textGameModeName"), c.modeName);
        // The shared room settings must follow the panel: a mode is set exactly when a mode name
        // is expected, and a plot exactly when an id is. Stale values from an earlier case would
        // fail here.
        EXPECT_EQ(RoomSettings::curGameModeSetting.Get() != nullptr, c.modeName[0] != '\0');
        EXPECT_EQ(RoomSettings::curLandTileData.has_value(), c.id[0] != '\0');
    }
}

// A key that matches no mode costs the plot only its mode block and enter button. The holder's
// view still opens, and the current mode stays null so that nothing can be entered with it.
TEST_F(LandInfo, APlotNamingAnUnknownModeIsShownWithoutOne) {
    UseLandRows({LandRow(1, "10,10", "3,3", "Mira", "GameModeSetting_Arena")});
    OpenTileMap();
    platform::LogCapture log;
    // The middle of the 3 by 3 plot, which covers 10 to 12 both ways.
    Select({11, 11});
    EXPECT_EQ(UiDriver::GetText("UILandInfo/textHolderName"), "Mira");
    EXPECT_TRUE(UiDriver::IsVisible("UILandInfo/holdView"));
    EXPECT_FALSE(UiDriver::IsVisible("UILandInfo/ModeInfo"));
    EXPECT_FALSE(UiDriver::IsVisible("UILandInfo/EnterButton"));
    EXPECT_TRUE(log.Contains("[Tile] Error : plot 1 names the game mode 'GameModeSetting_Arena'"));
    EXPECT_EQ(RoomSettings::curGameModeSetting.Get(), nullptr);
}

// The setting changes while the scene stays open, so the panel has to read it at each selection
// and not just once at the start. Closing the panel in between makes the second selection open it
// again.
TEST_F(LandInfo, TheDeveloperButtonFollowsTheCheatSettingAndMakesNoPlayManager) {
    UseLandRows({});
    OpenTileMap();
    for (bool cheat : {false, true}) {
        GameSettings::ActiveCheat = cheat;
        Select({1, 1});
        EXPECT_EQ(UiDriver::IsVisible("UILandInfo/btnMoveOnSingleGame"), cheat);
        ASSERT_TRUE(UiDriver::Click("UILandInfo/btnClose"));
        EXPECT_FALSE(UiDriver::IsVisible("UILandInfo"));
    }
    // Puts the global switch back to off for the tests that follow.
    GameSettings::ActiveCheat = false;
    EXPECT_EQ(UiDriver::Find("PlayManager"), nullptr);
}

// The widget is put together by hand, without the map, so its object fields have to be linked here
// before Build uses them.
TEST_F(LandInfo, TheHoverLabelShowsTheHolderAndTheIconOfThePlotsKind) {
    platform::GameObject* root = platform::GameObject::Create("UITileSelector");
    auto* selector = root->AddComponent<UITileSelector>();
    // Makes each label a child of the root under its field's name, which is the path UiDriver
    // later looks it up by.
    const auto label = [root](const char* name) {
        return platform::GameObject::Create(name, &root->transform())->AddComponent<platform::Text>();
    };
    selector->HolderText = label("HolderText");
    selector->DescriptText = label("DescriptText");
    selector->CoordText = label("CoordText");
    selector->IconLayer = platform::GameObject::Create("IconLayer", &root->transform());
    selector->LandObject = platform::GameObject::Create("LandObject", &selector->IconLayer->transform());
    selector->ModIcon = platform::GameObject::Create("ModIcon", &selector->IconLayer->transform());

    // A null plot means a free cell: the coordinate is then written from the cell itself and the
    // icons are hidden.
    selector->Build({}, nullptr, {4, 7});
    EXPECT_EQ(UiDriver::GetText("UITileSelector/HolderText"), "Empty");
    EXPECT_EQ(UiDriver::GetText("UITileSelector/CoordText"), "[4, 7]");
    EXPECT_FALSE(UiDriver::IsVisible("UITileSelector/IconLayer"));

    LandTileData plot;
    plot.Coordinate = "10,20";
    plot.TileDesc = "Town Square";
    plot.GameModeSettingKey = "GameModeSetting_Sandbox";
    // The cell (11, 21) differs from the plot's coordinate on purpose. The label must show the
    // record's text as written, "[10,20]" without a space, unlike the "[4, 7]" made from a cell.
    // The mode key selects ModIcon in place of LandObject.
    selector->Build({}, &plot, {11, 21});
    EXPECT_EQ(UiDriver::GetText("UITileSelector/HolderText"), "Land");
    EXPECT_EQ(UiDriver::GetText("UITileSelector/DescriptText"), "Town Square");
    EXPECT_EQ(UiDriver::GetText("UITileSelector/CoordText"), "[10,20]");
    EXPECT_FALSE(UiDriver::IsVisible("UITileSelector/IconLayer/LandObject"));
    EXPECT_TRUE(UiDriver::IsVisible("UITileSelector/IconLayer/ModIcon"));
}

TEST_F(LandInfo, TheImageTextWidgetShowsAPictureWhenTheAtlasHasOne) {
    // The pictures have to be loaded before Build, which decides between image and text by whether
    // the picture is found.
    LoadGroup("Image");
    platform::GameObject* root = platform::GameObject::Create("ImageTextSelector");
    auto* widget = root->AddComponent<ImageTextSelector>();
    widget->text = platform::GameObject::Create("text", &root->transform())->AddComponent<platform::Text>();
    widget->image =
        platform::GameObject::Create("image", &root->transform())->AddComponent<platform::Image>();
    // The prefix is joined to the name: "icon_" and "gold" look up "icon_gold".
    widget->path = "icon_";
    widget->Build("gold");
    EXPECT_TRUE(UiDriver::IsVisible("ImageTextSelector/image"));
    EXPECT_FALSE(UiDriver::IsVisible("ImageTextSelector/text"));
    EXPECT_EQ(widget->image->spriteName, "icon_gold");
    // No picture has this name, so the widget falls back to the plain word. Building it after
    // "gold" also checks that the earlier image is hidden again.
    widget->Build("silver");
    EXPECT_FALSE(UiDriver::IsVisible("ImageTextSelector/image"));
    EXPECT_EQ(UiDriver::GetText("ImageTextSelector/text"), "silver");
}

// Uses a slot without opening the map. Building only fills in the texts; the mark, the callback
// and the shared current plot change on the tap.
TEST_F(LandInfo, ALandSlotShowsItsPlotAndATapChoosesIt) {
    platform::GameObject* root = platform::GameObject::Create("LandSlot");
    auto* slot = root->AddComponent<LandSlot>();
    const auto label = [root](const char* name) {
        return platform::GameObject::Create(name, &root->transform())->AddComponent<platform::Text>();
    };
    slot->textUserName = label("textUserName");
    slot->textDesc = label("textDesc");
    slot->textCoordinate = label("textCoordinate");
    slot->selected = platform::GameObject::Create("selected", &root->transform());
    LandTileData plot;
    plot.Id = 4;
    plot.Coordinate = "10,14";
    plot.HolderName = "Tobin";
    plot.TileDesc = "Bakery Corner";
    int taps = 0;
    slot->Build(plot, nullptr, [&taps] { ++taps; });
    EXPECT_EQ(UiDriver::GetText("LandSlot/textUserName"), "Tobin");
    EXPECT_EQ(UiDriver::GetText("LandSlot/textDesc"), "Bakery Corner");
    // The record's "10,14" is shown with a space after the comma, in the same form as on the land
    // panel.
    EXPECT_EQ(UiDriver::GetText("LandSlot/textCoordinate"), "10, 14");
    EXPECT_FALSE(UiDriver::IsVisible("LandSlot/selected"));
    slot->OnClickSlot();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(UiDriver::IsVisible("LandSlot/selected"));
    // Stops the test when no plot was stored, since the next line reads through the optional.
    ASSERT_TRUE(RoomSettings::curLandTileData);
    EXPECT_EQ(RoomSettings::curLandTileData->Id, 4);
}

}  // namespace
}  // namespace tqv::test
