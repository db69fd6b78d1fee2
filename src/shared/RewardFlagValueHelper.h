#pragma once
// The value texts that name the period of a reward-taken flag.
#include <chrono>
#include <string>

namespace tqv {

class RewardFlagValueHelper {
public:
    static std::string GetAttendancePointValue(int loginDays) { return std::to_string(loginDays); }
    static std::string GetAttendanceRewardValue(int loginDays) { return std::to_string(loginDays); }
    // "yyyy.MM.dd" of the UTC date.
    static std::string GetDailyQuestValue(std::chrono::system_clock::time_point dateTime);
    static std::string GetWeeklyQuestValue(std::chrono::system_clock::time_point dateTime);
};

}  // namespace tqv
