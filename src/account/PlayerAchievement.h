#pragma once
// One step of an achievement chain of the account, with the progress the server counted.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerAchievement : public RecordEntity<PlayerAchievementDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int32_t DataId() const { return GetRecord().DataId; }
    // Progress the server counted.
    std::int64_t Value() const { return GetRecord().Value; }
    // The reward has been claimed.
    bool IsReward() const { return GetRecord().IsReward; }

    // The AchievementData row; none when the table lacks it.
    const AchievementData* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->Achievement().GetByDataId(DataId()) : nullptr;
    }

    // The target is reached and the reward not yet claimed; false, with a log, without a row.
    bool CanGetReward() const {
        const AchievementData* data = Data();
        if (!data) {
            platform::EngineLog::Error("AchievementData " + std::to_string(DataId()) +
                                       " IS NOT IN THE TABLE");
            return false;
        }
        return Value() >= data->Value && !IsReward();
    }
};

}  // namespace tqv
