/*
 * Decides whether a level's reward can be taken. ReachedRewardRow is the gate for all tracks;
 * after it, the free track looks for a reward flag, while the paid tracks look at the levels
 * recorded on the held product.
 */
#include "account/MyPlayerAccountLevelProductComponent.h"

#include <algorithm>

#include "account/MyPlayer.h"

namespace tqv {

const AccountLevelProductRewardData* MyPlayerAccountLevelProductComponent::ReachedRewardRow(int level) const {
    const PlayerSpec* spec = Owner().Spec() ? Owner().Spec()->Value() : nullptr;
    const DataManager* data = DataManager::Instance();
    // An account at level 10 passes for levels up to and including 10.
    if (!spec || !data || spec->Level < level)
        return nullptr;
    return data->AccountLevelProductReward().GetByLevel(level);
}

bool MyPlayerAccountLevelProductComponent::EnsureFreeReward(int level) const {
    const AccountLevelProductRewardData* reward = ReachedRewardRow(level);
    if (!reward)
        return false;
    const auto& flags = Owner().RewardFlag()->Values();
    return std::none_of(flags.begin(), flags.end(), [&](const PlayerRewardFlag* flag) {
        const PlayerRewardFlagDataRecord& record = flag->GetRecord();
        // All three parts must match: a flag of this type that carries a value does not mark the
        // reward as taken.
        return record.RewardFlagType == RewardFlagType::AccountLevelProductRewardFree &&
               record.Value.empty() && record.DataId == reward->Id;
    });
}

bool MyPlayerAccountLevelProductComponent::EnsureProductReward(int level,
                                                               AccountLevelProductType type) const {
    if (!ReachedRewardRow(level))
        return false;
    const AccountLevelProductData* product =
        DataManager::Instance()->AccountLevelProduct().GetByLevel(level, type);
    const PlayerAccountLevelProduct* held = product ? GetByDataId(product->Id) : nullptr;
    if (!held)
        return false;
    return std::ranges::find(held->RewardLevels(), level) == held->RewardLevels().end();
}

}  // namespace tqv
