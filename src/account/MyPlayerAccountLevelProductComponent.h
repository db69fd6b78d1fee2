#pragma once
// The account-level products the account holds, by product table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerAccountLevelProduct.h"

namespace tqv {

class MyPlayerAccountLevelProductComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerAccountLevelProductDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerAccountLevelProductDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerAccountLevelProductDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerAccountLevelProduct* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerAccountLevelProduct*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int32_t, PlayerAccountLevelProduct> holding_{
        [](const PlayerAccountLevelProductDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
