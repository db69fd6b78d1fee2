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

    // The record replaces the balance held for its type.
    void AddOrUpdate(const PlayerCurrencyDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerCurrencyDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    // The list becomes every balance held; a record whose type has no currency table row is logged
    // and left out.
    void Refresh(const std::optional<std::vector<PlayerCurrencyDataRecord>>& records);

    // Adds to the balance held of that type; a type not held is logged and adds nothing.
    void AddOrAddValue(CurrencyType currencyType, std::int64_t addAmount);
    // Adds the record's amount to the balance of its type, or holds the record when the type is new.
    void AddOrAddValue(const PlayerCurrencyDataRecord& record);

    PlayerCurrency* GetByCurrencyType(CurrencyType key) const { return holding_.Find(key); }
    const std::vector<PlayerCurrency*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<CurrencyType, PlayerCurrency> holding_{
        [](const PlayerCurrencyDataRecord& record) { return record.CurrencyType; }};
};

}  // namespace tqv
