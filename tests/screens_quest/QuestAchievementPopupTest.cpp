// The quest and achievement popup over the shipped quest tables: rows in claim order with the
// button each shows, the claims each row and chest sends, the tooltip of a chest that cannot be
// claimed, and the redraw after a claim's reply.
#include <functional>
#include <string>
#include <vector>

#include "QuestScreenFixture.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"

namespace tqv::test {
namespace {

// Each test puts records into the account, opens the popup on a tab and reads the outcome back by
// object path. The path helpers take a zero-based slot index, so a test checks which record landed
// in a place, not where a record went. Claims end as queued requests, which PostQueued counts and
// FirstRequest names. A reply is played only where a test calls Answer.
constexpr const char* kPopup = "UISinglePlayQuestAchievementPopup";

// The daily and weekly tabs share these slots, so the same path means another record after a tab
// change: in the claim cases row 0 is daily quest 4 on one tab and weekly quest 3 on the other.
std::string QuestRow(int index) {
    return std::string(kPopup) + "/questScroll/SinglePlayQuestSlot_" + std::to_string(index);
}
std::string AchievementRow(int index) {
    return std::string(kPopup) + "/achievementScroll/SinglePlayAchievementSlot_" + std::to_string(index);
}
// The slot index starts at 0 and the reward rows at 1, so Chest(0) claims reward 1. Both quest
// tabs use the same chests.
std::string Chest(int index) {
    return std::string(kPopup) + "/QuestPointRewardSlot_" + std::to_string(index);
}

class QuestAchievementPopupTest : public QuestScreenFixture {
protected:
    // A failed ASSERT returns from this helper and not from the calling test, which then goes on
    // with its own checks.
    void OpenOn(const std::string& tab) {
        OpenScreen<UISinglePlayQuestAchievementPopup>();
        ASSERT_TRUE(platform::UiDriver::Click(std::string(kPopup) + "/" + tab));
    }
    // The one of go / get / done that the row shows.
    static std::string ShownButton(const std::string& row) {
        // Names are joined instead of returning the first hit, so a row showing two buttons gives
        // "btnMovebtnGet" and a row showing none gives an empty string. Neither equals an expected
        // name.
        std::string shown;
        for (const char* button : {"btnMove", "btnGet", "btnComplete"})
            if (Visible(row + "/" + button))
                shown += button;
        return shown;
    }
};

// The name is kept as a localisation key and turned into text at the comparison, so the table does
// not depend on the wording.
struct ShownRow {
    std::string nameKey;
    std::string button;
};

TEST_F(QuestAchievementPopupTest, RowsListClaimableThenInProgressThenTakenByDataId) {
    const struct {
        const char* tab;
        // Run by the loop just before its tab is opened. Nothing removes the records of earlier
        // cases, so each case adds a different kind of record.
        std::function<void()> hold;
        std::vector<ShownRow> rows;
    } cases[] = {
        {"btnDailyTab",
         [] {
             // Added as 1, 4, 3, 2 while 2, 4, 3, 1 is expected, so the order of insertion cannot
             // pass for the sorting.
             auto& quests = *Player().DailyQuest();
             quests.AddOrUpdate(DailyQuest(1, 1, true));
             quests.AddOrUpdate(DailyQuest(4, 1, false));
             quests.AddOrUpdate(DailyQuest(3, 10, false));
             quests.AddOrUpdate(DailyQuest(2, 2, false));
         },
         {{"DailyQuest_2_Name", "btnGet"},
          {"DailyQuest_4_Name", "btnGet"},
          {"DailyQuest_3_Name", "btnMove"},
          {"DailyQuest_1_Name", "btnComplete"}}},
        {"btnWeeklyTab",
         [] {
             auto& quests = *Player().WeeklyQuest();
             quests.AddOrUpdate(WeeklyQuest(3, 3000, true));
             quests.AddOrUpdate(WeeklyQuest(2, 3, false));
             quests.AddOrUpdate(WeeklyQuest(1, 5, false));
         },
         {{"WeeklyQuest_1_Name", "btnGet"},
          {"WeeklyQuest_2_Name", "btnMove"},
          {"WeeklyQuest_3_Name", "btnComplete"}}},
        // Chain 1 (rows 1 to 4) shows its step in progress, not the one taken; chain 2 its claimable one.
        {"btnAchievementTab",
         [] {
             // Three records give two rows: the taken step 1 gets no row of its own, unlike a
             // taken quest, which stays listed at the end.
             auto& achievements = *Player().Achievement();
             achievements.AddOrUpdate(Achievement(1, 150, true));
             achievements.AddOrUpdate(Achievement(2, 150, false));
             achievements.AddOrUpdate(Achievement(5, 1, false));
         },
         {{"Achievement_5_Name", "btnGet"}, {"Achievement_2_Name", "btnMove"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        c.hold();
        OpenOn(c.tab);
        // Achievements have their own scroll and their own name label, so both the row path and
        // the label depend on this. The std::string makes it a comparison of text and not of
        // pointers.
        const bool achievements = std::string(c.tab) == "btnAchievementTab";
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const std::string row =
                achievements ? AchievementRow(static_cast<int>(i)) : QuestRow(static_cast<int>(i));
            EXPECT_EQ(TextAt(row + (achievements ? "/textAchievementName" : "/textQuestName")),
                      Text(c.rows[i].nameKey))
                << row;
            EXPECT_EQ(ShownButton(row), c.rows[i].button) << row;
        }
        // The first index after the expected rows must be hidden, which catches a surplus row.
        // With two achievements expected it is slot 2, where a third row would land.
        const int past = static_cast<int>(c.rows.size());
        EXPECT_FALSE(Visible(achievements ? AchievementRow(past) : QuestRow(past)));
        // Closed so that the next case opens the popup anew with its own records.
        UIManager::Instance().CloseUI<UISinglePlayQuestAchievementPopup>();
    }
}

// One claim a case: the sender holds one request in flight, and nothing answers here.
struct ClaimCase {
    const char* tab;
    // A full object path, whereas tab is a bare name that OpenOn puts under the popup.
    std::string click;
    std::string request;  // the posted request's type and id
};

// Adding WithParamInterface to the existing fixture gives TEST_P its parameter while keeping
// OpenOn and the login from SetUp.
class QuestClaimTest : public QuestAchievementPopupTest, public ::testing::WithParamInterface<ClaimCase> {
protected:
    // "<type> <id>" of the first request posted.
    std::string FirstRequest() const {
        // Each type is tried against the request at index 0, and the one that fits names it. Quest
        // and achievement claims carry the record's Id, while chest claims carry the reward's data
        // id.
        if (const auto quest = Posted<RequestPackets::PlayerDailyQuestComplete>(0))
            return "PlayerDailyQuestComplete " + std::to_string(quest->DailyQuestId);
        if (const auto chest = Posted<RequestPackets::PlayerDailyQuestPointReward>(0))
            return "PlayerDailyQuestPointReward " + std::to_string(chest->DailyQuestRewardDataId);
        if (const auto quest = Posted<RequestPackets::PlayerWeeklyQuestComplete>(0))
            return "PlayerWeeklyQuestComplete " + std::to_string(quest->WeeklyQuestId);
        if (const auto chest = Posted<RequestPackets::PlayerWeeklyQuestPointReward>(0))
            return "PlayerWeeklyQuestPointReward " + std::to_string(chest->WeeklyQuestRewardDataId);
        if (const auto achievement = Posted<RequestPackets::PlayerAchievementComplete>(0))
            return "PlayerAchievementComplete " + std::to_string(achievement->AchievementId);
        // No case expects this word, so a request of another type fails with a readable
        // difference.
        return "none";
    }
};

TEST_P(QuestClaimTest, GetButtonsAndClaimableChestsSendTheirClaims) {
    // Daily: quest 2 (20 points) taken reaches chest 1; weekly: quests 1 and 2 taken reach chest 1.
    auto& daily = *Player().DailyQuest();
    // All three kinds are held in every case, whatever the tab. The taken quests sink to the end,
    // which leaves daily quest 4 and weekly quest 3 in row 0 with their get buttons.
    daily.AddOrUpdate(DailyQuest(2, 2, true));
    daily.AddOrUpdate(DailyQuest(4, 1, false));
    auto& weekly = *Player().WeeklyQuest();
    weekly.AddOrUpdate(WeeklyQuest(1, 5, true));
    weekly.AddOrUpdate(WeeklyQuest(2, 10, true));
    weekly.AddOrUpdate(WeeklyQuest(3, 3000, false));
    Player().Achievement()->AddOrUpdate(Achievement(5, 1, false));
    OpenOn(GetParam().tab);
    ASSERT_TRUE(platform::UiDriver::Click(GetParam().click));
    // Exactly one also means that opening the popup and changing the tab posted nothing, so index
    // 0 is the claim.
    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_EQ(FirstRequest(), GetParam().request);
}

// The fixture builds record ids as 100, 200 or 300 plus the data id, so daily quest 4 is claimed
// as 104, weekly quest 3 as 203 and achievement 5 as 305.
INSTANTIATE_TEST_SUITE_P(
    Claims, QuestClaimTest,
    ::testing::Values(ClaimCase{"btnDailyTab", QuestRow(0) + "/btnGet", "PlayerDailyQuestComplete 104"},
                      ClaimCase{"btnDailyTab", Chest(0), "PlayerDailyQuestPointReward 1"},
                      ClaimCase{"btnWeeklyTab", QuestRow(0) + "/btnGet", "PlayerWeeklyQuestComplete 203"},
                      ClaimCase{"btnWeeklyTab", Chest(0), "PlayerWeeklyQuestPointReward 1"},
                      ClaimCase{"btnAchievementTab", AchievementRow(0) + "/btnGet",
                                "PlayerAchievementComplete 305"}));

TEST_F(QuestAchievementPopupTest, ChestsShortOfPointsOrReceivedShowTheirRewardsAndSendNothing) {
    Player().DailyQuest()->AddOrUpdate(DailyQuest(2, 2, true));
    // Takes the reward's data id, so 1 marks Chest(0) as received. Chest(1) stays unflagged and is
    // closed for lack of points.
    FlagDailyPointReward(1);
    OpenOn("btnDailyTab");
    EXPECT_EQ(TextAt(std::string(kPopup) + "/textPoint"), "20");
    EXPECT_TRUE(Visible(Chest(0) + "/received"));
    EXPECT_FALSE(Visible(Chest(0) + "/enable"));
    EXPECT_TRUE(Visible(Chest(1) + "/disable"));
    EXPECT_FLOAT_EQ(Gauge(std::string(kPopup) + "/questPointRewardGauge"), 20.0f / 100);
    // The two chests are refused for different reasons, yet both clicks must be accepted and show
    // the tooltip.
    for (const std::string& chest : {Chest(0), Chest(1)}) {
        SCOPED_TRACE(chest);
        ASSERT_TRUE(platform::UiDriver::Click(chest));
        EXPECT_TRUE(Visible(std::string(kPopup) + "/UIBoxRewardTooltip"));
    }
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(QuestAchievementPopupTest, AClaimsReplyMovesTheQuestToTheTakenEndAndClearsTheTabDot) {
    // Quest 1 is in progress and quest 2 claimable, so quest 2 starts in row 0 and quest 1 in row
    // 1. The reply must swap them.
    Player().DailyQuest()->AddOrUpdate(DailyQuest(1, 0, false));
    Player().DailyQuest()->AddOrUpdate(DailyQuest(2, 2, false));
    OpenOn("btnDailyTab");
    EXPECT_TRUE(Visible(std::string(kPopup) + "/btnDailyTab/goRedDotDaily"));
    ASSERT_TRUE(platform::UiDriver::Click(QuestRow(0) + "/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerDailyQuestCompleteResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // The reply carries the same record, Id 102, now marked as taken.
    reply.PlayerDailyQuestDataRecords = std::vector{DailyQuest(2, 2, true)};
    // The wait ends when row 1 shows its done button, so the checks below read the redrawn list
    // and not the old one.
    Answer(0, reply, [] { return Visible(QuestRow(1) + "/btnComplete"); });
    EXPECT_EQ(TextAt(QuestRow(1) + "/textQuestName"), Text("DailyQuest_2_Name"));
    EXPECT_EQ(TextAt(QuestRow(0) + "/textQuestName"), Text("DailyQuest_1_Name"));
    EXPECT_EQ(TextAt(std::string(kPopup) + "/textPoint"), "20");
    // The dot goes out although the 20 points have just made the first chest claimable, as the
    // last check shows.
    EXPECT_FALSE(Visible(std::string(kPopup) + "/btnDailyTab/goRedDotDaily"));
    EXPECT_TRUE(Visible(Chest(0) + "/enable"));
}

TEST_F(QuestAchievementPopupTest, ReopeningStartsOnTheDailyTab) {
    OpenOn("btnAchievementTab");
    EXPECT_EQ(TextAt(std::string(kPopup) + "/textTitle"), "Achievement");
    EXPECT_TRUE(Visible(std::string(kPopup) + "/achievementView"));
    ASSERT_TRUE(platform::UiDriver::Click(std::string(kPopup) + "/btnClose"));
    EXPECT_FALSE(Visible(kPopup));
    // Opened without OpenOn, whose click on a tab would hide which one the popup picks by itself.
    OpenScreen<UISinglePlayQuestAchievementPopup>();
    EXPECT_EQ(TextAt(std::string(kPopup) + "/textTitle"), "Daily");
    EXPECT_TRUE(Visible(std::string(kPopup) + "/btnDailyTab/activeTab"));
    EXPECT_FALSE(Visible(std::string(kPopup) + "/btnAchievementTab/activeTab"));
    EXPECT_TRUE(Visible(std::string(kPopup) + "/questView"));
}

}  // namespace
}  // namespace tqv::test
