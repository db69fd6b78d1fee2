#pragma once
// A period product the account holds: a pass that lasts a number of days, raises limits and gives
// a daily reward.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerPeriodProduct : public RecordEntity<PlayerPeriodProductDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    DateTime StartAt() const { return GetRecord().StartAt; }
    DateTime ExpiredAt() const { return GetRecord().ExpiredAt; }
    // When the daily reward was last taken.
    DateTime LastRewardAt() const { return GetRecord().LastRewardAt; }

    // The product's row; none (logged) when the table has no such product.
    const PeriodProductData* Data() const {
        const DataManager* data = DataManager::Instance();
        const PeriodProductData* row =
            data ? data->PeriodProduct().GetByDataId(GetRecord().PeriodProductDataId) : nullptr;
        if (!row)
            platform::EngineLog::Warning("period product " + std::to_string(GetRecord().PeriodProductDataId) +
                                         " has no product row");
        return row;
    }

    bool IsEffect() const { return ApiNetworkManager::Instance().ServerTime() < ExpiredAt(); }

    // UTC dates passed from the last reward's to the server time's; 0 when the last reward is later.
    int DailyRewardableDays() const {
        const std::int64_t days =
            ApiNetworkManager::Instance().ServerTime().DayNumber() - LastRewardAt().DayNumber();
        return static_cast<int>(std::max<std::int64_t>(days, 0));
    }
    bool DailyRewardable() const { return DailyRewardableDays() > 0; }

    // The first reward row of the daily group times the rewardable days; 0 without a row.
    std::int64_t DailyRewardDia() const {
        const PeriodProductData* row = Data();
        if (!row)
            return 0;
        const auto rewards = DataManager::Instance()->Reward().GetAllByGroupId(row->DailyRewardGroupId);
        if (rewards.empty())
            return 0;
        return rewards.front()->Amount * DailyRewardableDays();
    }
};

}  // namespace tqv
