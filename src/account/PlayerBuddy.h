#pragma once
// A buddy the account has unlocked.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "data/BuddyBreakThroughData.h"
#include "data/BuddyData.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "packets/records/PlayerBuddyDataRecord.h"

namespace tqv {

class PlayerBuddy : public RecordEntity<PlayerBuddyDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int32_t DataId() const { return GetRecord().DataId; }
    std::int32_t Level() const { return GetRecord().Level; }

    // The buddy table row; none when the table lacks it.
    const BuddyData* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->Buddy().GetByDataId(DataId()) : nullptr;
    }
    // The break-through row of the buddy's step; none when the table lacks it.
    const BuddyBreakThroughData* BreakThroughData() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->BuddyBreakThrough().GetByStep(GetRecord().BreakthroughStep) : nullptr;
    }
    // The level cap at the buddy's step; 0, with a log, without its break-through row.
    int MaxLevel() const {
        const BuddyBreakThroughData* breakThrough = BreakThroughData();
        if (!breakThrough) {
            Log::Error("BuddyBreakThroughData of step " + std::to_string(GetRecord().BreakthroughStep) +
                       " IS NOT IN THE TABLE");
            return 0;
        }
        return breakThrough->MaxLevel;
    }
};

}  // namespace tqv
