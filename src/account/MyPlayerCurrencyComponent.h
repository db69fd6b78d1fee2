#pragma once
// The account's balances, by currency type.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerCurrency.h"
#include "data/CurrencyType.h"

namespace tqv {

class MyPlayerCurrencyComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerCurrencyDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerCurrencyDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerCurrencyDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerCurrency* GetByCurrencyType(CurrencyType key) const { return holding_.Find(key); }
    const std::vector<PlayerCurrency*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<CurrencyType, PlayerCurrency> holding_{
        [](const PlayerCurrencyDataRecord& record) { return record.CurrencyType; }};
};

}  // namespace tqv
