/*
 * Pins the shared game rules to small tables of inputs and expected results: gear grading and
 * levelling, attendance rewards, free shop offers, weekdays, enum parsing, digests and reward
 * period texts. The rules get their whole input as arguments, so the tests need no clock and do
 * not depend on each other. The levelling test also needs data tables, which GearLevelReader
 * serves from memory to DataManager::Build.
 */
#include <gtest/gtest.h>

#include "data/DataEnums.h"
#include "data/DataManager.h"
#include "data/IByteReader.h"
#include "data/LoginTypeExtension.h"
#include "shared/RewardFlagValueHelper.h"
#include "shared/SharedUtilities.h"

namespace tqv {
namespace {

using namespace std::chrono;
using G = GearGradeType;
using C = CurrencyType;

// Elite, Epic and Legend are split into steps. Grading up takes the grade's joker at each step but
// the last, and grading down gives it at each step but the first. Going down lands on the grade's
// first step, not one step lower: Epic3 falls to Epic0, not to Epic2.
TEST(SharedUtilities, JokersOfGradeUpAndGradeDown) {
    struct Case {
        GearGradeType grade;
        CurrencyType up;
        CurrencyType down;
        GearGradeType downTo;
    };
    const Case wp[] = {
        {G::None, C::None, C::None, G::None},
        {G::Common, C::None, C::None, G::None},
        {G::Rare, C::None, C::None, G::None},
        {G::Elite0, C::JokerWPElite, C::None, G::None},
        {G::Elite1, C::JokerWPElite, C::JokerWPElite, G::Elite0},
        {G::Elite2, C::None, C::JokerWPElite, G::Elite0},
        {G::Epic0, C::JokerWPEpic, C::None, G::None},
        {G::Epic1, C::JokerWPEpic, C::JokerWPEpic, G::Epic0},
        {G::Epic2, C::JokerWPEpic, C::JokerWPEpic, G::Epic0},
        {G::Epic3, C::None, C::JokerWPEpic, G::Epic0},
        {G::Legend0, C::JokerWPLegend, C::None, G::None},
        {G::Legend1, C::None, C::JokerWPLegend, G::Legend0},
        {static_cast<G>(13), C::None, C::None, G::None},
    };
    for (const auto& [grade, up, down, downTo] : wp) {
        EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeUp(GearPartType::WP, grade), up)
            << EnumValue(grade);
        EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeDown(GearPartType::WP, grade), down)
            << EnumValue(grade);
        EXPECT_EQ(SharedUtilities::GetDownGradeType(grade), downTo) << EnumValue(grade);
    }
    EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeDown(GearPartType::Ring, G::Legend1),
              C::JokerRingLegend);
    EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeUp(GearPartType::CosBottoms, G::Epic2),
              C::JokerCosBottomsEpic);
    // Epic0 has a joker for a real part such as WP, so None comes from the part here.
    EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeUp(GearPartType::None, G::Epic0), C::None);
    EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeUp(static_cast<GearPartType>(7), G::Epic0), C::None);
}

// Ties the two lookups together for each gear part: going down from a step must name the joker
// that going up from the step before it takes. For a WP at Epic2 both sides are JokerWPEpic, the
// second by way of Epic1.
TEST(SharedUtilities, GradeDownGivesBackTheJokerThatGradingUpIntoItTakes) {
    for (const EnumMember& part : EnumMembers<GearPartType>()) {
        const auto partType = static_cast<GearPartType>(part.value);
        for (int grade = 2; grade <= 12; ++grade) {
            const auto below = static_cast<G>(grade - 1);
            const auto current = static_cast<G>(grade);
            if (SharedUtilities::GetDownGradeType(current) != G::None) {
                EXPECT_EQ(SharedUtilities::GetCurrencyTypeGearGradeDown(partType, current),
                          SharedUtilities::GetCurrencyTypeGearGradeUp(partType, below))
                    << part.name << " " << grade;
            }
        }
    }
}

// The reverse lookup turns a joker into its gear part and the first step of its grade. Currencies
// that are not jokers, such as ScrollRing, give a pair of None and None.
TEST(SharedUtilities, JokerFamilies) {
    using P = std::pair<GearPartType, GearGradeType>;
    EXPECT_EQ(SharedUtilities::GetGearGradeUpType(C::JokerRingEpic), (P{GearPartType::Ring, G::Epic0}));
    EXPECT_EQ(SharedUtilities::GetGearGradeUpType(C::JokerWPElite), (P{GearPartType::WP, G::Elite0}));
    EXPECT_EQ(SharedUtilities::GetGearGradeUpType(C::JokerCosBottomsLegend),
              (P{GearPartType::CosBottoms, G::Legend0}));
    EXPECT_EQ(SharedUtilities::GetGearGradeUpType(C::ScrollRing), (P{GearPartType::None, G::None}));
    EXPECT_EQ(SharedUtilities::GetGearGradeUpType(C::GachaKeySilver), (P{GearPartType::None, G::None}));
}

// Lets DataManager::Build run without table files: it answers with four gear levels, a row for
// each required setting, and an empty document for any other table.
class GearLevelReader : public IByteReader {
public:
    ByteReadResult LoadData(const std::string&, const std::string& fileName) override {
        if (fileName == "GearLevelData") {
            // There is no row for level 4, so counting up from level 3 ends there. Level 5 costs 1
            // gold and 1 scroll and has no row after it, which keeps the result small even for
            // INT64_MAX holdings.
            return ByteReadResult::Found(
                "<ArrayOfGearLevelData>"
                "<GearLevelData><Id>1</Id><Level>1</Level><GoldCost>100</GoldCost><ScrollCount>1</"
                "ScrollCount></GearLevelData>"
                "<GearLevelData><Id>2</Id><Level>2</Level><GoldCost>200</GoldCost><ScrollCount>2</"
                "ScrollCount></GearLevelData>"
                "<GearLevelData><Id>3</Id><Level>3</Level><GoldCost>300</GoldCost><ScrollCount>3</"
                "ScrollCount></GearLevelData>"
                "<GearLevelData><Id>5</Id><Level>5</Level><GoldCost>1</GoldCost><ScrollCount>1</"
                "ScrollCount></GearLevelData>"
                "</ArrayOfGearLevelData>");
        }
        if (fileName == "SettingData") {
            std::string rows;
            for (const auto name : SettingDataManager::kRequiredNames) {
                rows += "<SettingData><Name>" + std::string(name) + "</Name></SettingData>";
            }
            return ByteReadResult::Found("<ArrayOfSettingData>" + rows + "</ArrayOfSettingData>");
        }
        return ByteReadResult::Found("<ArrayOf" + fileName + "/>");
    }
};

// A level's row holds the price of leaving that level, and the expected triple is levels gained,
// gold spent and scrolls spent. From level 1 with 300 gold, rows 1 and 2 cost 100 + 200 = 300 gold
// and 1 + 2 = 3 scrolls, so two levels are gained; with 299 just the first is paid for.
TEST(SharedUtilities, GearLevelsThatTheHeldGoldAndScrollsPayFor) {
    const auto built = DataManager::Build("", std::make_shared<GearLevelReader>());
    ASSERT_TRUE(built.root) << built.error;
    GearGradeData grade;
    grade.MaxLevel = 10;
    using A = SharedUtilities::GearLevelUpAvailable;
    struct Case {
        std::int64_t gold;
        std::int64_t scrolls;
        int level;
        int maxLevel;
        A expected;
    };
    const Case cases[] = {
        {300, 10, 1, 10, {2, 300, 3}},  // exactly enough gold for two levels
        {299, 10, 1, 10, {1, 100, 1}},     {1000, 2, 1, 10, {1, 100, 1}},  // scrolls run out first
        {100000, 100, 1, 10, {3, 600, 6}},  // no row for level 4 stops the count
        {100000, 100, 3, 3, {0, 0, 0}},     // at the grade's highest level
        {100000, 100, 2, 3, {1, 200, 2}},  {INT64_MAX, INT64_MAX, 5, 10, {1, 1, 1}},
    };
    for (const auto& [gold, scrolls, level, maxLevel, expected] : cases) {
        // The cap comes from the grade, so it is set anew for each case: from level 2 with cap 3,
        // one level is gained however much gold is left.
        grade.MaxLevel = maxLevel;
        EXPECT_EQ(SharedUtilities::GetGearLevelUpAvailableData(*built.root, gold, scrolls, level, grade),
                  expected)
            << gold << " " << scrolls << " " << level;
    }
}

// A row with RemainderOfTen 3 is reached from the third day of a block of ten to the block's end.
// The last day counts as 10, not as remainder 0, so day 20 passes, while 11, 12 and 21, with
// remainders 1 and 2, do not.
TEST(SharedUtilities, AttendanceMilestonesInBlocksOfTen) {
    AttendancePointData third;
    third.RemainderOfTen = 3;
    for (const int day : {3, 4, 9, 10, 20, 13, 30}) {
        EXPECT_TRUE(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(third, day, 3)) << day;
    }
    for (const int day : {1, 2, 11, 12, 21}) {
        EXPECT_FALSE(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(third, day, 3)) << day;
    }
}

TEST(SharedUtilities, TenthDayMilestonesCanBeClaimedInEveryCycle) {
    // Three tenth-day rows: days 10, 20, 30, 40, 50 take sequences 1, 2, 3, 1, 2.
    const std::pair<int, int> reached[] = {{10, 1}, {20, 2}, {30, 3}, {40, 1}, {50, 2}, {60, 3}, {70, 1}};
    for (const auto& [loginDays, sequence] : reached) {
        // Just one of the three rows may pass for a day: day 40 is the fourth tenth day, and (4 -
        // 1) % 3 + 1 = 1 leads back to row 1.
        for (int row = 1; row <= 3; ++row) {
            AttendancePointData tenth;
            tenth.DividedByTenSequence = row;
            EXPECT_EQ(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(tenth, loginDays, 3),
                      row == sequence)
                << loginDays << " row " << row;
        }
    }
    AttendancePointData first;
    first.DividedByTenSequence = 1;
    EXPECT_FALSE(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(first, 5, 3));
    // With a row count of 0 there is no cycle to wrap around: day 10, the first tenth day, still
    // matches sequence 1, and day 20, the second, does not.
    EXPECT_TRUE(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(first, 10, 0));
    EXPECT_FALSE(SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(first, 20, 0));
}

TEST(SharedUtilities, AttendanceDaysOfTheCycle) {
    // Finds the highest day of the cycle whose reward can be claimed, or 0 when none can. Login
    // day 13 in a cycle of 7 gives 13 - 7 = 6, and day 14 gives the cycle's last day, 7, not 0.
    const auto reachedDay = [](int loginDays, int totalDay) {
        for (int day = totalDay; day >= 1; --day) {
            AttendanceRewardData row;
            row.Day = day;
            if (SharedUtilities::CanGetRewardByAttendanceRewardDataAndLoginDays(row, loginDays, totalDay)) {
                return day;
            }
        }
        return 0;
    };
    const std::pair<int, int> cases[] = {{7, 7}, {14, 7}, {8, 1}, {0, 0}, {3, 3}, {13, 6}};
    for (const auto& [loginDays, day] : cases) {
        EXPECT_EQ(reachedDay(loginDays, 7), day) << loginDays;
    }
    AttendanceRewardData anyDay;
    anyDay.Day = 0;
    EXPECT_FALSE(
        SharedUtilities::CanGetRewardByAttendanceRewardDataAndLoginDays(anyDay, 5, 0));  // empty cycle
}

// Counts of 0 or less give None, and counts past the last stage stay at Max. The dia offer has one
// stage more than the patrol offer, so a count of 2 is CoolAdvertise for dia but already Max for
// patrol.
TEST(SharedUtilities, FreeOfferStatesFromTheDaysClaimCount) {
    const std::pair<int, DailyShopFreeDiaType> dia[] = {
        {-1, DailyShopFreeDiaType::None},     {0, DailyShopFreeDiaType::None},
        {1, DailyShopFreeDiaType::Advertise}, {2, DailyShopFreeDiaType::CoolAdvertise},
        {3, DailyShopFreeDiaType::Max},       {9, DailyShopFreeDiaType::Max}};
    for (const auto& [count, state] : dia) {
        EXPECT_EQ(SharedUtilities::GetDailyShopFreeDiaTypeByCount(count), state) << count;
    }
    const std::pair<int, PatrolGoldShopFreeType> patrol[] = {{-1, PatrolGoldShopFreeType::None},
                                                             {0, PatrolGoldShopFreeType::None},
                                                             {1, PatrolGoldShopFreeType::Advertise},
                                                             {2, PatrolGoldShopFreeType::Max},
                                                             {5, PatrolGoldShopFreeType::Max}};
    for (const auto& [count, state] : patrol) {
        EXPECT_EQ(SharedUtilities::GetPatrolGoldShopFreeType(count), state) << count;
    }
}

// The result lies strictly after today, at midnight: asked on a Monday, the next Monday is 7 days
// off, not 0. The time of day is dropped, so at 23:00 on Saturday the next Sunday is an hour away.
TEST(SharedUtilities, NextWeekdayAtUtcMidnight) {
    const sys_days monday = 2024y / January / 15d;  // a Monday
    const auto afternoon = monday + 15h + 30min;
    EXPECT_EQ(SharedUtilities::GetNextWeekday(Monday, afternoon), monday + days(7));
    EXPECT_EQ(SharedUtilities::GetNextWeekday(Tuesday, afternoon), monday + days(1));
    EXPECT_EQ(SharedUtilities::GetNextWeekday(Sunday, afternoon), monday + days(6));
    const auto saturdayNight = sys_days(2024y / January / 20d) + 23h;
    EXPECT_EQ(SharedUtilities::GetNextWeekday(Sunday, saturdayNight), sys_days(2024y / January / 21d));
}

// Names match without regard to case, and digits count when a member has that value. Other texts,
// the empty one included, give the default passed in, whose type also selects the enum.
TEST(SharedUtilities, ParseEnumWithDefault) {
    EXPECT_EQ(SharedUtilities::ParseEnum("newbieweeklyquest", ContentType::None),
              ContentType::NewbieWeeklyQuest);
    EXPECT_EQ(SharedUtilities::ParseEnum("", ContentType::Shop), ContentType::Shop);
    EXPECT_EQ(SharedUtilities::ParseEnum("4", ContentType::Shop), ContentType::Shop);  // no member 4
    EXPECT_EQ(SharedUtilities::ParseEnum("12", ContentType::None), ContentType::Attendance);
    EXPECT_EQ(SharedUtilities::ParseEnum("Nope", TutorialType::Gear), TutorialType::Gear);
}

// The digest is lower-case hex, and bytes above 0x7F pass through StringToByte unchanged.
TEST(SharedUtilities, DigestsAndLoginTypes) {
    EXPECT_EQ(SharedUtilities::GetMd5Hash("Data"), "f6068daa29dbb05a7ead1e3b5a48bbee");
    EXPECT_EQ(SharedUtilities::StringToByte("\xEA\xB0\x80"), "\xEA\xB0\x80");
    EXPECT_TRUE(LoginTypeExtension::MemberIdCheck(LoginType::Normal));
    EXPECT_TRUE(LoginTypeExtension::MemberIdCheck(LoginType::MemberId));
    EXPECT_FALSE(LoginTypeExtension::MemberIdCheck(LoginType::UniqueId));
    EXPECT_TRUE(LoginTypeExtension::UniqueIdCheck(LoginType::UniqueId));
    EXPECT_FALSE(LoginTypeExtension::UniqueIdCheck(LoginType::None));
    EXPECT_FALSE(LoginTypeExtension::UniqueIdCheck(static_cast<LoginType>(9)));
}

// Counts become plain decimal text, and dates become year.month.day with leading zeros. The time
// is cut off, not rounded, so 23:59 on 5 March is still 2024.03.05.
TEST(RewardFlagValueHelper, PeriodTexts) {
    EXPECT_EQ(RewardFlagValueHelper::GetAttendancePointValue(17), "17");
    EXPECT_EQ(RewardFlagValueHelper::GetAttendanceRewardValue(3), "3");
    const auto date = sys_days(2024y / March / 5d) + 23h + 59min;
    EXPECT_EQ(RewardFlagValueHelper::GetDailyQuestValue(date), "2024.03.05");
    EXPECT_EQ(RewardFlagValueHelper::GetWeeklyQuestValue(sys_days(1999y / December / 31d)), "1999.12.31");
}

}  // namespace
}  // namespace tqv
