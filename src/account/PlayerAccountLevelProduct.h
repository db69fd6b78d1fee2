#pragma once
// An account-level product the account holds: a reward track over a range of account levels, with
// the levels whose reward was taken.
#include <cstdint>
#include <string>
#include <vector>

#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerAccountLevelProduct : public RecordEntity<PlayerAccountLevelProductDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    const std::vector<std::int32_t>& RewardLevels() const { return GetRecord().RewardLevels; }

    // The product's row; none (logged) when the table has no such product.
    const AccountLevelProductData* Data() const {
        const DataManager* data = DataManager::Instance();
        const AccountLevelProductData* row =
            data ? data->AccountLevelProduct().GetByDataId(GetRecord().DataId) : nullptr;
        if (!row)
            platform::EngineLog::Warning("account-level product " + std::to_string(GetRecord().DataId) +
                                         " has no product row");
        return row;
    }

    // The reward rows of the product's level range; empty without a product row.
    std::vector<const AccountLevelProductRewardData*> RewardDatas() const {
        const AccountLevelProductData* row = Data();
        if (!row)
            return {};
        return DataManager::Instance()->AccountLevelProductReward().GetAllByMinLevelMaxLevel(row->MinLevel,
                                                                                             row->MaxLevel);
    }
};

}  // namespace tqv
