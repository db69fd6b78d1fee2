#pragma once
// One module (a counted goal of one day) of a period point quest.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerPeriodPointQuestModule : public RecordEntity<PlayerPeriodPointQuestModuleDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int32_t DataId() const { return GetRecord().DataId; }
    // Progress the server counted.
    std::int64_t Value() const { return GetRecord().Value; }
    // The reward has been claimed.
    bool IsReward() const { return GetRecord().IsReward; }

    // The PeriodPointQuestModuleData row; none when the table lacks it.
    const PeriodPointQuestModuleData* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->PeriodPointQuestModule().GetByDataId(DataId()) : nullptr;
    }

    // Not yet claimed and the row's QuestValue is reached; false, with a log, without a row.
    bool Rewardable() const {
        if (IsReward())
            return false;
        const PeriodPointQuestModuleData* data = Data();
        if (!data) {
            platform::EngineLog::Error("PeriodPointQuestModuleData " + std::to_string(DataId()) +
                                       " IS NOT IN THE TABLE");
            return false;
        }
        return Value() >= data->QuestValue;
    }
};

}  // namespace tqv
