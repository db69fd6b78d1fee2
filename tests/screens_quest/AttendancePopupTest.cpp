// The attendance popup over the shipped attendance tables: the milestones of the current block of
// ten login days, the day slots with their rewards and covers, both claims, and the days and
// milestones of tables that lack rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuestScreenFixture.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "screens/quest/AttendancePopup.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

// Each test first sets the account's state, with LogIn for the number of login days and Claimed
// for the reward flags, then opens the popup and reads it back by object path. Milestone and Day
// build those paths from an index that starts at 0, so day 1 is Day(0). Milestones folds the state
// of several slots into one string that a case can compare at once. The claim tests click a slot
// and inspect the request it queued. The last test swaps the static tables before it logs in and
// opens the popup, so that the popup is built from those rows.
constexpr const char* kPopup = "AttendancePopup";

std::string Milestone(int index) {
    return std::string(kPopup) + "/AttendancePointSlot_" + std::to_string(index);
}
std::string Day(int index) {
    return std::string(kPopup) + "/AttendanceSlot_" + std::to_string(index);
}

class AttendancePopupTest : public QuestScreenFixture {
protected:
    // Sets one flag per day, with the value that the game's own helper derives from the day, so
    // the tests need not know how a claim is encoded. An empty list sets nothing and leaves flags
    // from earlier calls as they are.
    static void Claimed(RewardFlagType type, const std::vector<int>& days) {
        for (int day : days)
            Flag(type, day, RewardFlagValueHelper::GetAttendanceRewardValue(day));
    }
    // Each built milestone as "<count>:<E claimable | D claimed | N neither>".
    static std::string Milestones(int slots) {
        std::string shown;
        for (int i = 0; i < slots; ++i) {
            const std::string slot = Milestone(i);
            if (!shown.empty())
                shown += " ";
            shown += TextAt(slot + "/textPoint");
            shown += ":";
            // The first visible state wins, so a slot that showed both enable and disable would
            // read as E. A slot with none of the three reads as a dash.
            shown += Visible(slot + "/enable")    ? "E"
                     : Visible(slot + "/disable") ? "D"
                     : Visible(slot + "/normal")  ? "N"
                                                  : "-";
        }
        return shown;
    }
};

TEST_F(AttendancePopupTest, MilestonesAreThoseOfTheCurrentBlockOfTenLoginDays) {
    // Blocks run from 1 to 10, 11 to 20 and so on: 10 login days still show 3 to 10, 20 still show
    // 13 to 20, and 21 moves on to 23. A milestone is claimable once the login days equal it and
    // it has no claim, so 10 days with claims on 3 and 5 leave 7 and 10 as E.
    const struct {
        int loginDays;
        std::vector<int> claimed;
        std::string milestones;
    } cases[] = {
        {1, {}, "3:N 5:N 7:N 10:N"},           {3, {}, "3:E 5:N 7:N 10:N"},
        {10, {3, 5}, "3:D 5:D 7:E 10:E"},      {13, {}, "13:E 15:N 17:N 20:N"},
        {20, {13, 17}, "13:D 15:E 17:D 20:E"}, {21, {13}, "23:N 25:N 27:N 30:N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loginDays);
        LogIn(c.loginDays);
        Claimed(RewardFlagType::AttendancePoint, c.claimed);
        OpenScreen<AttendancePopup>();
        EXPECT_EQ(TextAt(std::string(kPopup) + "/textMyPoint"), Text("AttendancePointText", c.loginDays));
        EXPECT_EQ(Milestones(4), c.milestones);
        UIManager::Instance().CloseUI<AttendancePopup>();
    }
    // The fifth slot has no milestone in any block and was never built.
    EXPECT_EQ(TextAt(Milestone(4) + "/textPoint"), "");
}

TEST_F(AttendancePopupTest, DaysShowTheirRewardsAndWhetherTheyAreClaimable) {
    LogIn(6);
    Claimed(RewardFlagType::Attendance, {1, 3});
    OpenScreen<AttendancePopup>();
    // With 6 login days and claims on days 1 and 3, day 2 (slot 1), day 4 and day 6 can be
    // claimed. Day 7 (slot 6) is not reached, so it has neither the button nor the claimed cover.
    const struct {
        int slot;
        bool get;
        bool claimed;
        std::vector<std::string> rewards;  // the counts of the reward slots shown
    } cases[] = {
        {0, false, true, {"x2,000"}},  // gold
        {1, true, false, {"x30"}},     // diamonds
        {2, false, true, {"x1"}},      // a silver key
        {3, true, false, {}},          // energy is no currency slot
        {5, true, false, {"x2"}},      // patrol gold of two hours
        {6, false, false, {"x1", "x50"}},
    };
    for (const auto& c : cases) {
        const std::string day = Day(c.slot);
        SCOPED_TRACE(day);
        EXPECT_EQ(TextAt(day + "/textDay"), std::to_string(c.slot + 1));
        EXPECT_EQ(Visible(day + "/btnGet"), c.get);
        EXPECT_EQ(Visible(day + "/enable"), c.get);
        EXPECT_EQ(Visible(day + "/disable"), c.claimed);
        // Both reward slots are checked even when the day has fewer rewards, since a slot without
        // a reward must be hidden. A claimed day covers just the slots that show something: day 1
        // covers its first slot and leaves the second uncovered.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string reward = day + "/singlePlayCurrencySlot_" + std::to_string(i);
            const bool shown = i < c.rewards.size();
            EXPECT_EQ(Visible(reward), shown) << reward;
            if (shown) {
                EXPECT_EQ(TextAt(reward + "/SinglePlayCurrencySlot/textCount"), c.rewards[i]);
            }
            EXPECT_EQ(Visible(day + "/disableSlot_" + std::to_string(i)), c.claimed && shown) << reward;
        }
    }
}

TEST_F(AttendancePopupTest, AReachedDaySendsItsClaim) {
    LogIn(13);
    Claimed(RewardFlagType::Attendance, {1});
    OpenScreen<AttendancePopup>();
    // Day(1) is day 2, which is reached and unflagged, so it has the button to click.
    ASSERT_TRUE(platform::UiDriver::Click(Day(1) + "/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto day = Posted<RequestPackets::PlayerAttendanceReward>(0);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->DataId, 2);
}

TEST_F(AttendancePopupTest, AShortMilestoneShowsItsRewardsAndAReachedOneSendsItsClaim) {
    LogIn(13);
    OpenScreen<AttendancePopup>();
    // With 13 login days the milestones are 13, 15, 17 and 20, so index 1 is two days short and
    // index 0 is reached. The short one is clicked first, while nothing is queued yet, so the
    // count of 0 proves that it sends nothing.
    ASSERT_TRUE(platform::UiDriver::Click(Milestone(1)));
    EXPECT_TRUE(Visible(Milestone(1) + "/UIBoxRewardTooltip"));
    EXPECT_EQ(PostQueued(), 0u);
    ASSERT_TRUE(platform::UiDriver::Click(Milestone(0)));
    ASSERT_EQ(PostQueued(), 1u);
    const auto milestone = Posted<RequestPackets::PlayerAttendancePointReward>(0);
    ASSERT_TRUE(milestone);
    // The request carries the Id of the milestone's row, not its number of days, hence the lookup
    // by 13.
    EXPECT_EQ(milestone->DataId, DataManager::Instance()->AttendancePoint().GetByDays(13)->Id);
}

TEST_F(AttendancePopupTest, DaysWithoutARewardRowAreHiddenAndAnEmptyTableShowsNothing) {
    const auto reward = [](int id, int group) {
        return "<Id>" + std::to_string(id) + "</Id><GroupId>" + std::to_string(group) +
               "</GroupId><DataType>Currency</DataType><DataKey>1</DataKey><Amount>100</Amount>";
    };
    // Id, day number and reward group are all the same number, so day(2) points to group 2, which
    // reward(2, 2) fills.
    const auto day = [](int dayNumber) {
        return "<Id>" + std::to_string(dayNumber) + "</Id><Day>" + std::to_string(dayNumber) +
               "</Day><RewardDataGroupId>" + std::to_string(dayNumber) + "</RewardDataGroupId>";
    };
    const struct {
        const char* name;
        std::vector<std::string> days;
        int shown;
    } cases[] = {
        {"three days", {day(1), day(2), day(3)}, 3},
        {"no days", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(DataManager::Initialize(
                        "memory",
                        std::make_shared<MemoryReader>(std::map<std::string, std::string>{
                            {"AttendanceRewardData", Table("AttendanceRewardData", c.days)},
                            {"RewardData", Table("RewardData", {reward(1, 1), reward(2, 2), reward(3, 3)})}}))
                        .ok);
        LogIn(2);
        OpenScreen<AttendancePopup>();
        // Indices beyond the given rows must be hidden too: with three rows, 0 to 2 show and 3 to
        // 27 do not.
        for (int i = 0; i < 28; ++i)
            EXPECT_EQ(Visible(Day(i)), i < c.shown) << Day(i);
        // The tables given here include no milestone rows, so slot 0 has neither a text nor a
        // state.
        EXPECT_EQ(Milestones(1), ":-");
        UIManager::Instance().CloseUI<AttendancePopup>();
    }
}

}  // namespace
}  // namespace tqv::test
