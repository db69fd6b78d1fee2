#pragma once
// The account's counters of the day.
#include <optional>

#include "account/MyPlayerComponent.h"
#include "account/PlayerDailyInfo.h"
#include "account/SingleHolding.h"

namespace tqv {

class MyPlayerDailyInfoComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const std::optional<PlayerDailyInfoDataRecord>& record) { holding_.AddOrUpdate(record); }
    // None until the first record.
    PlayerDailyInfo* Value() const { return holding_.Value(); }

private:
    SingleHolding<PlayerDailyInfo> holding_;
};

}  // namespace tqv
