#pragma once
// The account's mailbox, by record id. Mails are added and updated, never removed.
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
    PlayerMail* GetMailById(std::int64_t id) const { return holding_.Find(id); }
    const std::vector<PlayerMail*>& Values() const { return holding_.Values(); }

    // Some mail is not read yet.
    bool HasReadable() const;
    // Some mail still has rewards to take.
    bool HasRewardable() const;

private:
    KeyedHolding<std::int64_t, PlayerMail> holding_{
        [](const PlayerMailDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
