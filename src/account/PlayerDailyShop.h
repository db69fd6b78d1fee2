#pragma once
// The account's daily shop of the day: its line-up with what was bought and the free-diamond
// offers taken.
#include <cstdint>
#include <string>
#include <vector>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "platform/EngineLog.h"
#include "shared/SharedUtilities.h"

namespace tqv {

class PlayerDailyShop : public RecordEntity<PlayerDailyShopDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    int FreeDiaCount() const { return GetRecord().FreeDiaCount; }
    DateTime LastFreeDiaAt() const { return GetRecord().LastFreeDiaAt; }
    // When the day's line-up ends.
    DateTime UntilAt() const { return GetRecord().UntilAt; }

    // The line-up's rows in record order; a product without a table row is left out with a log.
    std::vector<const DailyShopData*> DailyShopDatas() const {
        std::vector<const DailyShopData*> rows;
        if (!GetRecord().DailyShopProducts)
            return rows;
        const DataManager* data = DataManager::Instance();
        for (const DailyShopProduct& product : *GetRecord().DailyShopProducts) {
            const DailyShopData* row =
                data ? data->DailyShop().GetByDataId(product.DailyShopDataId) : nullptr;
            if (!row) {
                platform::EngineLog::Warning("daily shop product " + std::to_string(product.DailyShopDataId) +
                                             " has no daily shop row; left out");
                continue;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The flag of the first product with that id; false when the line-up has none.
    bool IsBuy(int dailyShopDataId) const {
        if (!GetRecord().DailyShopProducts)
            return false;
        for (const DailyShopProduct& product : *GetRecord().DailyShopProducts) {
            if (product.DailyShopDataId == dailyShopDataId)
                return product.IsBuy;
        }
        return false;
    }

    DailyShopFreeDiaType GetFreeDiaType() const {
        return SharedUtilities::GetDailyShopFreeDiaTypeByCount(FreeDiaCount());
    }
};

}  // namespace tqv
