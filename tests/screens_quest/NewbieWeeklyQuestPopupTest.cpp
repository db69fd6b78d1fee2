// The newbie weekly quest popup over the shipped period quest tables: day tabs by the open day,
// the time text at its boundaries, module rows in claim order with their claims, and the point
// chests.
#include <chrono>
#include <string>
#include <vector>

#include "QuestScreenFixture.h"
#include "base/InvariantFormat.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PeriodPointQuestModuleReward.h"
#include "packets/RequestPackets/PeriodPointQuestPointReward.h"
#include "screens/quest/UINewbieWeeklyQuestPopup.h"

namespace tqv::test {
namespace {

using namespace std::chrono_literals;

// HoldQuest and HoldModule store the quest and its modules relative to the current server time,
// and the popup is then opened on them. The start time decides which days are open, the end time
// decides the time text and whether the quest is over, and the points decide the chests. Modules
// belong to the quest through kQuestId, so both helpers have to use it. Tab, Row and Chest build
// object paths from indices that start at 0, which makes Tab(4) day 5 and Chest(1) the second
// chest.
constexpr const char* kPopup = "UINewbieWeeklyQuestPopup";
constexpr std::int64_t kQuestId = 900;

std::string Tab(int index) {
    return std::string(kPopup) + "/btnTab_" + std::to_string(index);
}
std::string Row(int index) {
    return std::string(kPopup) + "/questScroll/UINewbieWeeklyQuestSlot_" + std::to_string(index);
}
std::string Chest(int index) {
    return std::string(kPopup) + "/UINewbieWeeklyQuestPointSlot_" + std::to_string(index);
}

class NewbieWeeklyQuestPopupTest : public QuestScreenFixture {
protected:
    static DateTime Now() { return ApiNetworkManager::Instance().ServerTime(); }

    // The newbie week started startAgo before now and ending endIn after it, with those points
    // and claimed chests.
    static void HoldQuest(DateTime::Duration startAgo, DateTime::Duration endIn, int point = 0,
                          std::vector<std::int32_t> claimedChests = {}) {
        // The record id is the same on each call, so a later call in a loop of cases updates the
        // quest instead of adding another.
        PlayerPeriodPointQuestDataRecord quest;
        quest.Id = kQuestId;
        quest.DataId = 1;
        quest.Point = point;
        quest.PointRewardDataIds = std::move(claimedChests);
        // Both ends are offsets from now: a start of 48h ago makes today day 3, and a negative
        // endIn gives a quest that is already over.
        quest.StartAt = Now() - startAgo;
        quest.EndAt = Now() + endIn;
        Player().PeriodPointQuest()->AddOrUpdate(quest);
    }
    static void HoldModule(int dataId, std::int64_t value, bool taken) {
        PlayerPeriodPointQuestModuleDataRecord module;
        // One record per module row: holding the same dataId again updates it. The offset also
        // keeps the record id apart from the data id, so a claim that sent the wrong one would be
        // noticed.
        module.Id = 1000 + dataId;
        module.DataId = dataId;
        module.PlayerPeriodQuestId = kQuestId;
        module.Value = value;
        module.IsReward = taken;
        Player().PeriodPointQuest()->AddOrUpdate(std::vector{module});
    }
    // Each tab as S (selected), D (selectable) or L (locked), then * when its dot shows.
    static std::string Tabs() {
        std::string shown;
        for (int i = 0; i < 7; ++i) {
            // Selected is tested first, so a locked day that is being looked at reads as S and its
            // lock is not visible in the string.
            shown += Visible(Tab(i) + "/selectedTab")     ? "S"
                     : Visible(Tab(i) + "/deselectedTab") ? "D"
                     : Visible(Tab(i) + "/lockedTab")     ? "L"
                                                          : "?";
            if (Visible(Tab(i) + "/tabReddot"))
                shown += "*";
        }
        return shown;
    }
};

TEST_F(NewbieWeeklyQuestPopupTest, TabsFollowTheOpenDayAndAnyDayCanBeLookedAt) {
    // A start 48h ago opens days 1 to 3, so tabs 0 to 2 are selectable and the other four locked.
    // The dot needs a claimable module on an open day: day 1 has it, day 5 does not. Once the
    // quest has ended, every tab but the selected one is locked and no dot shows, although the
    // same modules are held.
    const struct {
        const char* name;
        DateTime::Duration startAgo;
        DateTime::Duration endIn;
        std::string tabs;
        std::string tabsOnDay5;
    } cases[] = {
        {"day 3 open", 48h, 96h, "S*DDLLLL", "D*DDLSLL"},
        {"ended", 7 * 24h, -1h, "SLLLLLL", "LLLLSLL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoldQuest(c.startAgo, c.endIn);
        HoldModule(1, 1, false);   // day 1, claimable
        HoldModule(17, 5, false);  // day 5, claimable but not open yet
        OpenScreen<UINewbieWeeklyQuestPopup>();
        EXPECT_EQ(Tabs(), c.tabs);
        // Tab 4 is locked in both cases and can still be chosen; the tab of day 1 then falls back
        // to D while the quest runs and to L after its end.
        ASSERT_TRUE(platform::UiDriver::Click(Tab(4)));
        EXPECT_EQ(Tabs(), c.tabsOnDay5);
        EXPECT_EQ(TextAt(Row(0) + "/textQuestName"), Text("PeriodPointQuestModule_17_Name"));
        // Module 1 is held as well but belongs to day 1, so a second row here would mean that the
        // list is not limited to the chosen day.
        EXPECT_FALSE(Visible(Row(1)));
        UIManager::Instance().CloseUI<UINewbieWeeklyQuestPopup>();
    }
}

TEST_F(NewbieWeeklyQuestPopupTest, MoreThanOneWholeDayLeftShowsTheEndElseTheTimeLeftInTheDay) {
    // Whole days are counted by rounding down. 48h are two days and show the end time; one second
    // less is one day, and the text shows what remains beyond it, 23:59:59. In the same way 30h
    // leave 06:00:00 and 24h leave 00:00:00. A quest that is over shows zero, not a negative time.
    const struct {
        DateTime::Duration left;
        std::string remain;  // empty: the end time is shown
    } cases[] = {
        {50h, ""},         {48h, ""},         {47h + 59min + 59s, "23:59:59"},
        {30h, "06:00:00"}, {24h, "00:00:00"}, {5min, "00:05:00"},
        {-1h, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::seconds>(c.left).count());
        HoldQuest(24h, c.left);
        OpenScreen<UINewbieWeeklyQuestPopup>();
        Frame();
        if (c.remain.empty()) {
            // Rebuilds the end from the same sum that HoldQuest stored, so the two agree only if
            // the server time does not move on to another second in between.
            const auto end = (Now() + c.left).ToSystemTime();
            // Rounding down to days splits the end into its date and the time within that day, and
            // the time is cut to whole seconds for the text.
            const auto day = std::chrono::floor<std::chrono::days>(end);
            const std::string until =
                base::FormatDate(std::chrono::year_month_day{day}) + " " +
                base::FormatTimeOfDay(std::chrono::floor<std::chrono::seconds>(end - day), true);
            EXPECT_EQ(TextAt(std::string(kPopup) + "/textRefreshInfo"),
                      Text("UINewbieWeeklyQuestPopup_RefreshUntil", until));
        } else {
            EXPECT_EQ(TextAt(std::string(kPopup) + "/textRefreshInfo"),
                      Text("UINewbieWeeklyQuestPopup_RefreshRemain", c.remain));
        }
        UIManager::Instance().CloseUI<UINewbieWeeklyQuestPopup>();
    }
}

TEST_F(NewbieWeeklyQuestPopupTest, ModulesListInClaimOrderAndTheClaimableOneSendsItsClaim) {
    HoldQuest(0h, 120h);
    // The modules are held in the order 3, 4, 2, 1, so the expected order cannot come from the
    // order of insertion.
    HoldModule(3, 200, true);
    HoldModule(4, 0, false);
    HoldModule(2, 0, false);
    HoldModule(1, 1, false);
    OpenScreen<UINewbieWeeklyQuestPopup>();
    // Claimable modules come first, then unfinished ones, then those already taken; within the
    // unfinished group, 2 stands before 4. The button differs by state in the same way.
    const struct {
        int module;
        const char* button;
    } rows[] = {{1, "btnGet"}, {2, "btnMove"}, {4, "btnMove"}, {3, "btnComplete"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextAt(Row(i) + "/textQuestName"),
                  Text("PeriodPointQuestModule_" + std::to_string(rows[i].module) + "_Name"));
        EXPECT_TRUE(Visible(Row(i) + "/" + rows[i].button));
    }
    EXPECT_EQ(TextAt(Row(0) + "/textQuestGauge"), "1/1");
    EXPECT_FLOAT_EQ(Gauge(Row(0) + "/questGauge"), 1.0f);
    ASSERT_TRUE(platform::UiDriver::Click(Row(0) + "/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto sent = Posted<RequestPackets::PeriodPointQuestModuleReward>(0);
    ASSERT_TRUE(sent);
    // Despite the field's name, the value is the data id of the module: 1, and not its record id,
    // 1001.
    EXPECT_EQ(sent->PeriodQuestPointRewardDataId, 1);
}

TEST_F(NewbieWeeklyQuestPopupTest, ChestsShowReceivedClaimableAndShortAndTheClaimableOneSends) {
    // 50 points with the first chest claimed give one chest of each state: the second is reached
    // and unclaimed, the third needs more points.
    HoldQuest(0h, 120h, 50, {1});
    OpenScreen<UINewbieWeeklyQuestPopup>();
    EXPECT_EQ(TextAt(std::string(kPopup) + "/textPoint"), "50");
    // The gauge is measured against the last chest, which needs 140 points, so 50 points fill
    // about 0.36 of it.
    EXPECT_FLOAT_EQ(Gauge(std::string(kPopup) + "/questPointRewardGauge"), 50.0f / 140);
    EXPECT_TRUE(Visible(Chest(0) + "/received"));
    EXPECT_TRUE(Visible(Chest(1) + "/enable"));
    EXPECT_TRUE(Visible(Chest(2) + "/disable"));
    EXPECT_EQ(TextAt(Chest(4) + "/textPointReward"), "140");
    // The short chest is clicked before the claimable one, while no request is queued, so the
    // count of 0 shows that it just opens its tooltip.
    ASSERT_TRUE(platform::UiDriver::Click(Chest(2)));
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_TRUE(Visible(Chest(2) + "/UIRewardSlot/UIValuableDropTooltip")) << "chest 3 holds a valuable drop";
    ASSERT_TRUE(platform::UiDriver::Click(Chest(1)));
    ASSERT_EQ(PostQueued(), 1u);
    const auto sent = Posted<RequestPackets::PeriodPointQuestPointReward>(0);
    ASSERT_TRUE(sent);
    // The id sent is that of the second chest's row, one more than its index in the path.
    EXPECT_EQ(sent->PeriodPointQuestPointRewardDataId, 2);
}

}  // namespace
}  // namespace tqv::test
