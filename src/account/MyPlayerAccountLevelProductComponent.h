#pragma once
// The account-level products the account holds, by product table id, and whether the reward of a
// track at an account level can be taken now.
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerAccountLevelProduct.h"
#include "data/AccountLevelProductType.h"

namespace tqv {

class MyPlayerAccountLevelProductComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerAccountLevelProductDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerAccountLevelProductDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    PlayerAccountLevelProduct* GetByDataId(int dataId) const { return holding_.Find(dataId); }
    const std::vector<PlayerAccountLevelProduct*>& Values() const { return holding_.Values(); }
    void Clear() { holding_.Clear(); }

    // Each false when the account has not reached the level or the level has no reward row.
    // Free: no free-reward flag names the level's row, whatever the products held.
    bool EnsureFreeReward(int level) const;
    // Normal / Premium: a held product of that kind covers the level and has not taken its reward.
    bool EnsureNormalReward(int level) const {
        return EnsureProductReward(level, AccountLevelProductType::Normal);
    }
    bool EnsurePremiumReward(int level) const {
        return EnsureProductReward(level, AccountLevelProductType::Premium);
    }

private:
    bool EnsureProductReward(int level, AccountLevelProductType type) const;
    // The level's reward row once the account has reached it; none otherwise.
    const AccountLevelProductRewardData* ReachedRewardRow(int level) const;

    KeyedHolding<int, PlayerAccountLevelProduct> holding_{
        [](const PlayerAccountLevelProductDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
