#pragma once
// The chapters the account has played, by record id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerClearField.h"

namespace tqv {

class MyPlayerClearFieldComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerClearFieldDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerClearFieldDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerClearFieldDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerClearField* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerClearField*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int64_t, PlayerClearField> holding_{
        [](const PlayerClearFieldDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
