#pragma once
// Rules over table rows that the client and the game server both apply, so that both decide alike.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/AttendancePointData.h"
#include "data/AttendanceRewardData.h"
#include "data/CurrencyType.h"
#include "data/DailyShopFreeDiaType.h"
#include "data/EnumInfo.h"
#include "data/GearGradeData.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"
#include "data/PatrolGoldShopFreeType.h"

namespace tqv {

class DataManager;

class SharedUtilities {
public:
    struct GearLevelUpAvailable {
        int levels = 0;
        std::int64_t gold = 0;
        std::int64_t scrolls = 0;

        bool operator==(const GearLevelUpAvailable&) const = default;
    };

    // The part's joker that can stand in for a material when grading up from that grade; None for
    // the last grade of a family and for grades outside the Elite, Epic and Legend families.
    static CurrencyType GetCurrencyTypeGearGradeUp(GearPartType gearPartType, GearGradeType gearGradeType);
    // The part's joker given back by a grade-down from that grade; None at a family's first grade.
    static CurrencyType GetCurrencyTypeGearGradeDown(GearPartType gearPartType, GearGradeType gearGradeType);
    // The grade a grade-down reaches (its family's first grade); None when it cannot go down.
    static GearGradeType GetDownGradeType(GearGradeType gearGradeType);
    // (part, family's first grade) of a joker; (None, None) for any other currency.
    static std::pair<GearPartType, GearGradeType> GetGearGradeUpType(CurrencyType currencyType);

    // How many levels a gear at level can be raised at once with the gold and scrolls held, and
    // what that costs. The gear level row of level L prices the step from L to L + 1.
    static GearLevelUpAvailable GetGearLevelUpAvailableData(const DataManager& dataManager,
                                                            std::int64_t goldAmount, std::int64_t scrollCount,
                                                            int level, const GearGradeData& gearGradeData);

    // Whether a login-day milestone is reached. Tenth-day rows repeat: maxDividedByTenSequence
    // (AttendancePointDataManager::GetMaxDividedByTenSequence) cycles the block count the same way
    // GetByDays does, so a milestone that GetByDays offers can also be claimed.
    static bool CanGetRewardByAttendancePointDataAndLoginDays(const AttendancePointData& data, int loginDays,
                                                              int maxDividedByTenSequence);
    // Whether a day of the attendance cycle (totalDay days long) is reached; never on an empty cycle.
    static bool CanGetRewardByAttendanceRewardDataAndLoginDays(const AttendanceRewardData& data,
                                                               int loginDays, int totalDay);

    static DailyShopFreeDiaType GetDailyShopFreeDiaTypeByCount(int count);
    static PatrolGoldShopFreeType GetPatrolGoldShopFreeType(int count);

    // Midnight (UTC) of the next given weekday after utcNow (the caller's clock); on that weekday
    // itself, the same weekday of the next week.
    static std::chrono::system_clock::time_point GetNextWeekday(std::chrono::weekday day,
                                                                std::chrono::system_clock::time_point utcNow);

    // A member name in any letter case or a member's decimal value; defaultValue otherwise.
    template <DeclaredEnum T>
    static T ParseEnum(std::string_view value, T defaultValue) {
        return ::tqv::ParseEnum<T>(value).value_or(defaultValue);
    }

    static std::string GetMd5Hash(std::string_view str);
    static std::string StringToByte(std::string_view str) { return std::string(str); }
};

}  // namespace tqv
