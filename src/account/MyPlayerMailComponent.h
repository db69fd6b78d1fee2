#pragma once
// The account's mail, by record id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerMail.h"

namespace tqv {

class MyPlayerMailComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerMailDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerMailDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerMailDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerMail* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerMail*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int64_t, PlayerMail> holding_{
        [](const PlayerMailDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
