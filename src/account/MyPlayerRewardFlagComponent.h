#pragma once
// The account's reward flags, by record id, and the one place where granted rewards enter the
// account: each reward becomes a record of its kind, merged into the component that holds that kind.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerRewardFlag.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class MyPlayerRewardFlagComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerRewardFlagDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerRewardFlagDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerRewardFlagDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerRewardFlag* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerRewardFlag*>& Values() const { return holding_.Values(); }

    // The flags of that type and exact value, in the order of Values.
    std::vector<PlayerRewardFlag*> GetAllByTypeValue(RewardFlagType type, std::string_view value) const;
    // None when no flag has that type, value and row.
    PlayerRewardFlag* GetByTypeValueDataId(RewardFlagType type, std::string_view value, int dataId) const;
    // Removes every flag of that type.
    void Clear(RewardFlagType type);

    // As HandleValuableDropDataRecords, each reward taken as a drop of the same fields.
    void HandleRewardDataRecords(const std::optional<std::vector<RewardDataRecord>>& records,
                                 const std::vector<int>& currencyDataIds = {});
    // Applies the drops in order. A currency drop whose table id is in currencyDataIds is skipped (the
    // reply's own currency records counted it); a drop of a kind without a rule, or whose table row is
    // missing, is logged and skipped, and the rest are applied.
    void HandleValuableDropDataRecords(
        const std::optional<std::vector<ValuableDropResultDataRecord>>& records,
        const std::vector<int>& currencyDataIds = {});

private:
    void ApplyCurrency(const ValuableDropResultDataRecord& drop, const std::vector<int>& currencyDataIds);
    void ApplyGear(const ValuableDropResultDataRecord& drop);
    void ApplyBuddy(const ValuableDropResultDataRecord& drop);
    void ApplyPeriodProduct(const ValuableDropResultDataRecord& drop);
    void ApplyAccountLevelProduct(const ValuableDropResultDataRecord& drop);
    void RequestEnergyRefresh();

    KeyedHolding<std::int64_t, PlayerRewardFlag> holding_{
        [](const PlayerRewardFlagDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
