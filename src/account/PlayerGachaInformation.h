#pragma once
// The account's draws of one gacha pool and its last free draw.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerGachaInformation : public RecordEntity<PlayerGachaInformationDataRecord> {
public:
    using RecordEntity::RecordEntity;

    int DataId() const { return GetRecord().GachaPoolDataId; }
    std::int64_t Count() const { return GetRecord().Count; }
    const std::vector<std::int64_t>& CeilingCounts() const { return GetRecord().CeilingCounts; }

    // The pool's row; none (logged) when the table has no such pool.
    const GachaPoolData* Data() const {
        const DataManager* data = DataManager::Instance();
        const GachaPoolData* row = data ? data->GachaPool().GetByDataId(DataId()) : nullptr;
        if (!row)
            platform::EngineLog::Warning("gacha pool " + std::to_string(DataId()) + " has no pool row");
        return row;
    }

    // The last free draw plus the pool's free term; the last free draw itself without a pool row.
    DateTime NextFreeAt() const {
        const GachaPoolData* row = Data();
        return GetRecord().LastFreeAt + std::chrono::days(row ? row->FreeOpenTermDays : 0);
    }

    // The pool opens for free and its free term has passed, by server time.
    bool CanFree() const {
        const GachaPoolData* row = Data();
        return row && row->IsFreeOpen &&
               ApiNetworkManager::Instance().ServerTime() >
                   GetRecord().LastFreeAt + std::chrono::days(row->FreeOpenTermDays);
    }
};

}  // namespace tqv
