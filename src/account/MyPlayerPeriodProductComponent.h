#pragma once
// The period products the account holds, by product table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerPeriodProduct.h"

namespace tqv {

class MyPlayerPeriodProductComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerPeriodProductDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerPeriodProductDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerPeriodProductDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerPeriodProduct* GetByPeriodProductDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerPeriodProduct*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int32_t, PlayerPeriodProduct> holding_{
        [](const PlayerPeriodProductDataRecord& record) { return record.PeriodProductDataId; }};
};

}  // namespace tqv
