#pragma once
// An entity counting progress toward the target of its design-table row (an achievement step, a
// daily or weekly quest): the server counts, the row names the target and the reward.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "base/TypeName.h"
#include "data/DataManager.h"
#include "platform/EngineLog.h"

namespace tqv {

// Table: the DataManager accessor of the row's table (&DataManager::Achievement, ...).
template <typename RecordType, typename Row, auto Table>
class QuestProgress : public RecordEntity<RecordType> {
public:
    using RecordEntity<RecordType>::RecordEntity;
    using RecordEntity<RecordType>::GetRecord;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int32_t DataId() const { return GetRecord().DataId; }
    // Progress the server counted.
    std::int64_t Value() const { return GetRecord().Value; }
    // The reward has been claimed.
    bool IsReward() const { return GetRecord().IsReward; }

    // The row; none when the table lacks it.
    const Row* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? (tables->*Table)().GetByDataId(DataId()) : nullptr;
    }

    // Data, with an error line when the table lacks the row.
    const Row* DataOrLog() const {
        const Row* data = Data();
        if (!data)
            platform::EngineLog::Error(TypeName<Row>() + " " + std::to_string(DataId()) +
                                       " IS NOT IN THE TABLE");
        return data;
    }

    // The target is reached and the reward not yet claimed; false, with a log, without a row.
    bool CanGetReward() const {
        const Row* data = DataOrLog();
        return data && Value() >= data->Value && !IsReward();
    }
};

}  // namespace tqv
