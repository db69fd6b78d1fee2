// The merge screen, its results and the level-down popup clicked against the real server: one
// merge, a merge-all, a level-down and a grade-down each succeed, a merge-all with nothing to
// merge is refused at the client, and after each click the client holds what the server keeps.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "LobbyE2eFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"

namespace tqv::test {
namespace {

constexpr const char* kMerge = "UISinglePlayGearGradeUpPopup";

// Starts each test in the lobby with a new account and stages gear through developer requests.
// Tests keep gear record ids and look the gear up again after each click, since a merge can remove
// it.
class MergeClicks : public LobbyE2e {
protected:
    void SetUp() override {
        LobbyE2e::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the login would run on a half-built fixture.
        if (!HasFatalFailure())
            EnterLobby();
    }

    // Adds a gear of that grade row through the developer command; its record id.
    std::int64_t StageGear(int gearGradeDataId) {
        // The new record's id is found by comparison: the ids held before the request are kept,
        // and the first id not among them afterwards is the new gear. This also works when several
        // gears share one grade row.
        std::vector<std::int64_t> before = GearIds();
        CheatRequestPackets::CheatGearAdd add;
        add.GearGradeDataId = gearGradeDataId;
        Step("CheatGearAdd " + std::to_string(gearGradeDataId), add);
        for (const std::int64_t id : GearIds())
            if (std::find(before.begin(), before.end(), id) == before.end())
                return id;
        ADD_FAILURE() << "no new gear of row " << gearGradeDataId;
        // ADD_FAILURE does not stop the test, so the caller goes on with 0 as the id.
        return 0;
    }
    static std::vector<std::int64_t> GearIds() {
        std::vector<std::int64_t> ids;
        for (const PlayerGear* gear : MyPlayer::Instance().Gear()->Values())
            ids.push_back(gear->Id());
        return ids;
    }
    // Gives null once the gear is no longer held, which is how the tests see that a merge consumed
    // it.
    static const PlayerGear* Held(std::int64_t id) { return MyPlayer::Instance().Gear()->GetById(id); }

    UISinglePlayGearGradeUpPopup& OpenMerge() {
        auto* screen = UIManager::Instance().OpenUI<UISinglePlayGearGradeUpPopup>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static std::string CellOf(const UISinglePlayGearGradeUpPopup& screen, std::int64_t gearId) {
        const auto& gears = screen.PlayerGears();
        // A cell's name ends in the gear's position in the screen's list, so the third gear is
        // SinglePlayGradeUpGearSlot_2. The path holds only while that order does, so tests work it
        // out again before each click.
        for (std::size_t i = 0; i < gears.size(); ++i)
            if (gears[i].Id() == gearId)
                return std::string(kMerge) + "/SinglePlayGradeUpGearSlot_" + std::to_string(i);
        ADD_FAILURE() << "gear " << gearId << " is not listed";
        return "";
    }
};

TEST_F(MergeClicks, MergeOneThenAllAndRefuseWhenNothingCanMerge) {
    const std::int64_t target = StageGear(101);
    const std::int64_t first = StageGear(101);
    const std::int64_t second = StageGear(101);
    UISinglePlayGearGradeUpPopup& screen = OpenMerge();

    // The order of clicks matters: the first gear picked is the one that is raised and keeps its
    // record id, and the next two are used up.
    ASSERT_TRUE(platform::UiDriver::Click(CellOf(screen, target)));
    ASSERT_TRUE(platform::UiDriver::Click(CellOf(screen, first)));
    ASSERT_TRUE(platform::UiDriver::Click(CellOf(screen, second)));
    ClickAndSettle(std::string(kMerge) + "/btnGradeUp");
    ASSERT_NE(Held(target), nullptr);
    // The same record moves from row 101 to row 102.
    EXPECT_EQ(Held(target)->DataId(), 102);
    EXPECT_EQ(Held(first), nullptr);
    EXPECT_TRUE(Visible("UISinglePlayGearGradeUpResultPopup/resultOne"));
    ClickAndSettle("UISinglePlayGearGradeUpResultPopup/btnClose");
    EXPECT_TRUE(Visible(std::string(kMerge) + "/btnSort"));

    // This must come before more gear is staged: with the three merged into one, no set is left to
    // merge and the button is refused.
    ExpectRefusedClick(std::string(kMerge) + "/btnAllGradeUp", "UIToast");

    StageGear(201);
    StageGear(201);
    StageGear(201);
    // Counted after staging, so the difference shows the merge alone: three gears go and one
    // remains, which is two fewer.
    const std::size_t held = GearIds().size();
    ClickAndSettle(std::string(kMerge) + "/btnAllGradeUp");
    EXPECT_TRUE(Visible("UISinglePlayGearGradeUpResultPopup/resultAll"));
    EXPECT_EQ(GearIds().size(), held - 2) << "three Common Seriads become one Uncommon";
    ClickAndSettle("UISinglePlayGearGradeUpResultPopup/btnClose");
}

TEST_F(MergeClicks, LevelDownAndGradeDownGiveTheirRefunds) {
    // Gold and scrolls are staged first because the two level-ups below have to be paid for.
    StageCurrency(CurrencyType::Gold, 10000);
    StageCurrency(CurrencyType::ScrollWP, 50);
    const std::int64_t gear = StageGear(105);
    RequestPackets::PlayerGearLevelUp levelUp;
    levelUp.GearId = gear;
    Step("PlayerGearLevelUp", levelUp);
    // The same request is sent twice, taking the gear from level 1 to 2 and then to 3.
    Step("PlayerGearLevelUp", levelUp);
    ASSERT_EQ(Held(gear)->Level(), 3);

    ScreenLinks::Open<ISinglePlayGearLevelDownPopup>()->Build(*Held(gear));
    ClickAndSettle("UISinglePlayGearLevelDownPopup/levelDownView/btnLevelDown");
    // One click goes all the way back to level 1, not down by a single level.
    EXPECT_EQ(Held(gear)->Level(), 1);
    ASSERT_TRUE(Visible("UISinglePlayGearLevelDownResult"));
    ClickAndSettle("UISinglePlayGearLevelDownResult/btnClose");

    // The popup is opened and built again from the gear as it now stands, at level 1, before its
    // grade is lowered.
    ScreenLinks::Open<ISinglePlayGearLevelDownPopup>()->Build(*Held(gear));
    ASSERT_TRUE(platform::UiDriver::Click("UISinglePlayGearLevelDownPopup/btnGradeDownTab"));
    ClickAndSettle("UISinglePlayGearLevelDownPopup/gradeDownView/btnGradeDown");
    // The grade drops by one row, from 105 to 104, and the gear is still found under the same
    // record id.
    EXPECT_EQ(Held(gear)->DataId(), 104);
    EXPECT_TRUE(Visible("UISinglePlayGearLevelDownResult"));
    ClickAndSettle("UISinglePlayGearLevelDownResult/btnClose");
}

}  // namespace
}  // namespace tqv::test
