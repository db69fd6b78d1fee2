// Gauges whose target is 0 (a quest, an achievement or a module of value 0, point reward rows that
// top out at 0) stay empty instead of dividing by zero.
#include <map>
#include <memory>
#include <string>

#include "QuestScreenFixture.h"
#include "network/ApiNetworkManager.h"
#include "screens/quest/UINewbieWeeklyQuestPopup.h"
#include "screens/quest/UISinglePlayQuestAchievementPopup.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

// SetUp replaces the shipped tables with minimal ones in which each target is 0, and the test then
// gives the account progress above 0 on them. Both quest popups are opened in turn, and their
// gauges must read exactly 0 while the texts still show the real progress. Because the progress is
// not 0, a plain floating-point division would give infinity, which the comparisons would catch.
class GaugeWithoutTargetTest : public QuestScreenFixture {
protected:
    void SetUp() override {
        // The fixture's own setup runs first, so the tables loaded below are the ones in force
        // when the test body starts.
        QuestScreenFixture::SetUp();
        // One reward row in group 1 serves the achievement, the module and the point reward, which
        // all refer to that group.
        const std::string reward =
            "<Id>1</Id><GroupId>1</GroupId><DataType>Currency</DataType><DataKey>1</DataKey><Amount>5</"
            "Amount>";
        // A failed load stops here, as the checks would otherwise run against other data. The
        // period quest, its module and its point reward are tied together by group 1.
        ASSERT_TRUE(
            DataManager::Initialize(
                "memory", std::make_shared<MemoryReader>(std::map<std::string, std::string>{
                              {"RewardData", Table("RewardData", {reward})},
                              {"DailyQuestData",
                               Table("DailyQuestData",
                                     {"<Id>1</Id><Value>0</Value><DailyQuestPoint>10</DailyQuestPoint>"})},
                              {"AchievementData",
                               Table("AchievementData", {"<Id>1</Id><GroupId>1</GroupId><Value>0</Value>"
                                                         "<RewardDataGroupId>1</RewardDataGroupId>"})},
                              {"PeriodPointQuestData",
                               Table("PeriodPointQuestData",
                                     {"<Id>1</Id><GroupId>1</GroupId><PeriodPointQuestType>NewbieWeekly</"
                                      "PeriodPointQuestType>"})},
                              {"PeriodPointQuestModuleData",
                               Table("PeriodPointQuestModuleData",
                                     {"<Id>1</Id><PeriodPointQuestGroupId>1</PeriodPointQuestGroupId>"
                                      "<Day>1</Day><QuestValue>0</QuestValue>"
                                      "<RewardGroupId>1</RewardGroupId>"})},
                              {"PeriodPointQuestPointRewardData",
                               Table("PeriodPointQuestPointRewardData",
                                     {"<Id>1</Id><PeriodPointQuestGroupId>1</"
                                      "PeriodPointQuestGroupId><RewardPoint>0</RewardPoint>"
                                      "<RewardDataGroupId>1</RewardDataGroupId>"})}}))
                .ok);
    }
};

TEST_F(GaugeWithoutTargetTest, QuestAchievementAndModuleGaugesStayEmpty) {
    // The values 3 and 2 are the progress on targets of 0.
    Player().DailyQuest()->AddOrUpdate(DailyQuest(1, 3, true));
    Player().Achievement()->AddOrUpdate(Achievement(1, 2, false));
    PlayerPeriodPointQuestDataRecord quest;
    quest.Id = 900;
    quest.DataId = 1;
    quest.Point = 5;
    // Starting at the current server time makes this the first day of the quest, which is the day
    // the module row belongs to, so the module is listed.
    quest.StartAt = ApiNetworkManager::Instance().ServerTime();
    quest.EndAt = quest.StartAt + std::chrono::days(7);
    Player().PeriodPointQuest()->AddOrUpdate(quest);
    PlayerPeriodPointQuestModuleDataRecord module;
    module.Id = 901;
    module.DataId = 1;
    // Links the module to the quest record by that record's Id of 900, not by its DataId of 1.
    module.PlayerPeriodQuestId = 900;
    module.Value = 2;
    Player().PeriodPointQuest()->AddOrUpdate(std::vector{module});

    OpenScreen<UISinglePlayQuestAchievementPopup>();
    const std::string popup = "UISinglePlayQuestAchievementPopup";
    // The 10 points come from the daily quest's row and show that the quest was counted, so the
    // empty gauge below is not due to a lack of points.
    EXPECT_EQ(TextAt(popup + "/textPoint"), "10");
    // Exact comparison is right here, since an empty gauge is 0 itself and not a rounded result.
    EXPECT_EQ(Gauge(popup + "/questPointRewardGauge"), 0.0f);
    EXPECT_EQ(Gauge(popup + "/questScroll/SinglePlayQuestSlot_0/questGauge"), 0.0f);
    // The achievement list is on the other tab, which has to be opened before its row is read.
    ASSERT_TRUE(platform::UiDriver::Click(popup + "/btnAchievementTab"));
    // The text keeps the true numbers, 2 of 0, and only the gauge treats the missing target
    // specially.
    EXPECT_EQ(TextAt(popup + "/achievementScroll/SinglePlayAchievementSlot_0/textAchievementGauge"), "2/0");
    EXPECT_EQ(Gauge(popup + "/achievementScroll/SinglePlayAchievementSlot_0/achievementGauge"), 0.0f);

    OpenScreen<UINewbieWeeklyQuestPopup>();
    const std::string newbie = "UINewbieWeeklyQuestPopup";
    // The quest holds 5 points and its highest point reward needs 0, so this gauge has no range to
    // fill.
    EXPECT_EQ(Gauge(newbie + "/questPointRewardGauge"), 0.0f);
    EXPECT_EQ(TextAt(newbie + "/questScroll/UINewbieWeeklyQuestSlot_0/textQuestGauge"), "2/0");
    EXPECT_EQ(Gauge(newbie + "/questScroll/UINewbieWeeklyQuestSlot_0/questGauge"), 0.0f);
}

}  // namespace
}  // namespace tqv::test
