#pragma once
// The account's patrol: the yield accrued while away and the day's immediate patrols.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

// One accrued item: its valuable drop row and how many.
struct PatrolValuableDropInfo {
    const ValuableDropData* Data = nullptr;
    std::int64_t Count = 0;
};

class PlayerPatrol : public RecordEntity<PlayerPatrolDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int64_t Exp() const { return GetRecord().Exp; }
    std::int64_t Gold() const { return GetRecord().Gold; }
    DateTime LastCheckAt() const { return GetRecord().LastCheckAt; }
    DateTime LastRewardAt() const { return GetRecord().LastRewardAt; }
    int ImmediatelyPatrolCount() const { return GetRecord().ImmediatelyRewardCount; }
    int ImmediatelyPatrolByAdCount() const { return GetRecord().ImmediatelyRewardByAdCount; }

    // The chapter whose patrol rates apply; none (logged) when the table has no such chapter.
    const tqv::ChapterData* ChapterData() const {
        const DataManager* data = DataManager::Instance();
        const tqv::ChapterData* row = data ? data->Chapter().GetByChapter(GetRecord().Chapter) : nullptr;
        if (!row)
            platform::EngineLog::Warning("patrol chapter " + std::to_string(GetRecord().Chapter) +
                                         " has no chapter row");
        return row;
    }

    // Energy price of one immediate patrol; 0 before the tables are loaded.
    int ImmediatelyPatrolEnergy() const {
        const DataManager* data = DataManager::Instance();
        return data ? data->Setting().ImmediatelyPatrolEnergy() : 0;
    }
    int MaxImmediatelyPatrolCount() const {
        const DataManager* data = DataManager::Instance();
        return data ? data->Setting().ImmediatelyPatrolMaxCount() : 0;
    }

    // Accruals stop at this time.
    DateTime MaxRewardTime() const {
        const DataManager* data = DataManager::Instance();
        const int hours = data ? data->Setting().MaxPatrolRewardHours() : 0;
        return LastRewardAt() + std::chrono::hours(hours);
    }

    // The last check came before accruals stopped and the check term has passed since it.
    bool IsCheckable() const {
        const DataManager* data = DataManager::Instance();
        if (!data)
            return false;
        const DateTime nextCheckAt =
            LastCheckAt() + std::chrono::minutes(data->Setting().PatrolCheckTermMinutes());
        return MaxRewardTime() > LastCheckAt() && ApiNetworkManager::Instance().ServerTime() >= nextCheckAt;
    }

    // The accrued items in record order; an item without a table row is left out with a log.
    std::vector<PatrolValuableDropInfo> ValuableDropInfos() const {
        std::vector<PatrolValuableDropInfo> infos;
        const DataManager* data = DataManager::Instance();
        for (const auto& [dropId, count] : GetRecord().ValuableDropInfos) {
            const ValuableDropData* row = data ? data->ValuableDrop().GetByDataId(dropId) : nullptr;
            if (!row) {
                platform::EngineLog::Warning("patrol item " + std::to_string(dropId) +
                                             " has no valuable drop row; left out");
                continue;
            }
            infos.push_back({row, count});
        }
        return infos;
    }
};

}  // namespace tqv
