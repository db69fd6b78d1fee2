/*
 * Answers rule questions without keeping state: which joker belongs to a gear grade, how far gold
 * and scrolls reach, whether an attendance reward is due, and when a weekday comes next. The grade
 * functions share one rule table and one numbering of jokers, which GetGearGradeUpType reads
 * backwards, so a change to either affects them together.
 */
#include "shared/SharedUtilities.h"

#include <optional>

#include "data/DataManager.h"
#include "data/Md5.h"

namespace tqv {
namespace {

// The values are offsets within a part's group of three jokers and index kFamilyFirstGrade, so
// they must stay 0, 1 and 2.
enum class JokerFamily { Elite = 0, Epic = 1, Legend = 2 };

struct GradeRule {
    std::optional<JokerFamily> upJoker;
    std::optional<JokerFamily> downJoker;
    GearGradeType downGrade;
};

// One row per grade keeps the three answers consistent: a grade that gives a joker back on the way
// down also has a grade to fall to. First grades have neither, and last grades have no up joker.
GradeRule RuleOf(GearGradeType grade) {
    using G = GearGradeType;
    using F = JokerFamily;
    switch (grade) {
        case G::Elite0:
            return {F::Elite, std::nullopt, G::None};
        case G::Elite1:
            return {F::Elite, F::Elite, G::Elite0};
        case G::Elite2:
            return {std::nullopt, F::Elite, G::Elite0};
        case G::Epic0:
            return {F::Epic, std::nullopt, G::None};
        case G::Epic1:
        case G::Epic2:
            return {F::Epic, F::Epic, G::Epic0};
        case G::Epic3:
            return {std::nullopt, F::Epic, G::Epic0};
        case G::Legend0:
            return {F::Legend, std::nullopt, G::None};
        case G::Legend1:
            return {std::nullopt, F::Legend, G::Legend0};
        default:
            return {std::nullopt, std::nullopt, G::None};
    }
}

constexpr int kFirstJoker = static_cast<int>(CurrencyType::JokerWPElite);
constexpr int kLastJoker = static_cast<int>(CurrencyType::JokerCosBottomsLegend);
constexpr int kFamilies = 3;

bool IsGearPart(GearPartType part) {
    return part >= GearPartType::WP && part <= GearPartType::CosBottoms;
}

// Jokers run part-major in part order, family-minor in the order Elite, Epic, Legend.
CurrencyType JokerOf(GearPartType part, std::optional<JokerFamily> family) {
    if (!family || !IsGearPart(part)) {
        return CurrencyType::None;
    }
    // For part value 2 and Epic the offset is (2 - 1) * 3 + 1 = 4 from the first joker. Part
    // values must start at 1 and the jokers must stay contiguous in this order.
    return static_cast<CurrencyType>(kFirstJoker + (EnumValue(part) - 1) * kFamilies +
                                     static_cast<int>(*family));
}

}  // namespace

CurrencyType SharedUtilities::GetCurrencyTypeGearGradeUp(GearPartType gearPartType,
                                                         GearGradeType gearGradeType) {
    return JokerOf(gearPartType, RuleOf(gearGradeType).upJoker);
}

CurrencyType SharedUtilities::GetCurrencyTypeGearGradeDown(GearPartType gearPartType,
                                                           GearGradeType gearGradeType) {
    return JokerOf(gearPartType, RuleOf(gearGradeType).downJoker);
}

GearGradeType SharedUtilities::GetDownGradeType(GearGradeType gearGradeType) {
    return RuleOf(gearGradeType).downGrade;
}

std::pair<GearPartType, GearGradeType> SharedUtilities::GetGearGradeUpType(CurrencyType currencyType) {
    const int value = EnumValue(currencyType);
    if (value < kFirstJoker || value > kLastJoker) {
        return {GearPartType::None, GearGradeType::None};
    }
    static constexpr GearGradeType kFamilyFirstGrade[kFamilies] = {
        GearGradeType::Elite0, GearGradeType::Epic0, GearGradeType::Legend0};
    const int offset = value - kFirstJoker;
    // Undoes JokerOf: offset 4 gives part 4 / 3 + 1 = 2 and family 4 % 3 = 1, hence Epic0. The
    // range check above keeps the offset from being negative.
    return {static_cast<GearPartType>(offset / kFamilies + 1), kFamilyFirstGrade[offset % kFamilies]};
}

SharedUtilities::GearLevelUpAvailable SharedUtilities::GetGearLevelUpAvailableData(
    const DataManager& dataManager, std::int64_t goldAmount, std::int64_t scrollCount, int level,
    const GearGradeData& gearGradeData) {
    GearLevelUpAvailable available;
    // Takes steps in order until the grade's cap, a missing row or a step that either resource
    // cannot pay. With ample scrolls, 250 gold and steps of 100, 120 and 200, it stops at 2 levels
    // and 220 gold, as 30 is left.
    while (level + available.levels < gearGradeData.MaxLevel) {
        const GearLevelData* step = dataManager.GearLevel().GetByLevel(level + available.levels);
        if (!step) {
            break;
        }
        // Compared as what is left, so that large costs cannot overflow the sums.
        if (step->GoldCost > goldAmount - available.gold ||
            step->ScrollCount > scrollCount - available.scrolls) {
            break;
        }
        available.gold += step->GoldCost;
        available.scrolls += step->ScrollCount;
        ++available.levels;
    }
    return available;
}

bool SharedUtilities::CanGetRewardByAttendancePointDataAndLoginDays(const AttendancePointData& data,
                                                                    int loginDays,
                                                                    int maxDividedByTenSequence) {
    const int remainder = loginDays % 10;
    const int blocksOfTen = loginDays / 10;
    // A row with remainder 0 stands for a full block of ten and is matched by block count, which
    // stays 2 from day 20 to day 29.
    if (data.RemainderOfTen == 0) {
        return AttendancePointDataManager::CycledTenthSequence(blocksOfTen, maxDividedByTenSequence) ==
               data.DividedByTenSequence;
    }
    // Remainder 0 counts as the end of a block, past all its milestones. For a row at 5, day 13 is
    // too early, while days 17 and 20 qualify.
    return remainder == 0 || remainder >= data.RemainderOfTen;
}

bool SharedUtilities::CanGetRewardByAttendanceRewardDataAndLoginDays(const AttendanceRewardData& data,
                                                                     int loginDays, int totalDay) {
    if (totalDay <= 0) {
        return false;
    }
    int day = loginDays % totalDay;
    // The last day of a cycle leaves remainder 0 and must count as the full length: with 7 days,
    // day 7 stays 7 and day 8 becomes 1. Day 0 stays 0.
    if (day == 0 && loginDays > 0) {
        day = totalDay;
    }
    return day >= data.Day;
}

DailyShopFreeDiaType SharedUtilities::GetDailyShopFreeDiaTypeByCount(int count) {
    switch (count) {
        case 1:
            return DailyShopFreeDiaType::Advertise;
        case 2:
            return DailyShopFreeDiaType::CoolAdvertise;
        default:
            // Counts from 3 up share Max; 0 and negative counts give None.
            return count >= 3 ? DailyShopFreeDiaType::Max : DailyShopFreeDiaType::None;
    }
}

PatrolGoldShopFreeType SharedUtilities::GetPatrolGoldShopFreeType(int count) {
    if (count == 1) {
        return PatrolGoldShopFreeType::Advertise;
    }
    return count >= 2 ? PatrolGoldShopFreeType::Max : PatrolGoldShopFreeType::None;
}

std::chrono::system_clock::time_point SharedUtilities::GetNextWeekday(
    std::chrono::weekday day, std::chrono::system_clock::time_point utcNow) {
    using namespace std::chrono;
    const sys_days today = floor<days>(utcNow);
    const unsigned current = weekday(today).c_encoding();
    const unsigned wanted = day.c_encoding();
    // Yields 1 to 7 days, never 0. From Wednesday (3), Friday (5) is 2 ahead, Monday (1) is 1 + 7
    // - 3 = 5 ahead, and Wednesday itself is 7 ahead.
    const int ahead =
        current < wanted ? static_cast<int>(wanted - current) : static_cast<int>(wanted + 7 - current);
    return today + days(ahead);
}

std::string SharedUtilities::GetMd5Hash(std::string_view str) {
    return Md5::Hex(str);
}

}  // namespace tqv
