#pragma once
// The period products the account holds, by product table id, and the limits they raise.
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
    // The list becomes the whole holding.
    void Refresh(const std::optional<std::vector<PlayerPeriodProductDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerPeriodProduct* GetByDataId(int dataId) const { return holding_.Find(dataId); }
    const std::vector<PlayerPeriodProduct*>& Values() const { return holding_.Values(); }

    // Sums over every held product, expired ones included; a product without a table row adds
    // nothing.
    int AddMaxEnergy() const;
    int GetAddedImmediatelyPatrolCount() const;
    float GetAddedPatrolRate() const;

private:
    KeyedHolding<int, PlayerPeriodProduct> holding_{
        [](const PlayerPeriodProductDataRecord& record) { return record.PeriodProductDataId; }};
};

}  // namespace tqv
