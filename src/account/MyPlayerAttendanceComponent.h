#pragma once
// The attendance rewards, answered from the account's login days and the reward flags; nothing held.
// Days repeat in cycles of the reward table's length; point rewards are looked up per block of ten
// login days. An empty table gives empty lists.
#include <vector>

#include "account/MyPlayerComponent.h"

namespace tqv {

class MyPlayerAttendanceComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    // 0 .. cycle length - 1.
    std::vector<int> GetRewardDays() const;
    // Positions (from 1) in the current cycle whose day is reached and not yet rewarded.
    std::vector<int> GetRewardableDays() const;
    // Positions (from 1) in the current cycle whose day is reached and rewarded.
    std::vector<int> GetRewardedDays() const;

    // Login-day counts of the current block of ten that carry a point reward: all of them, those
    // reached, those reached and not yet rewarded, those reached and rewarded.
    std::vector<int> GetAllRewardPoints() const;
    std::vector<int> GetRewardPoints() const;
    std::vector<int> GetRewardablePoints() const;
    std::vector<int> GetRewardedPoints() const;
};

}  // namespace tqv
