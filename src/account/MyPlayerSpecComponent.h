#pragma once
// The account's own values: name, level, experience, energy and the day's counters.
#include <optional>

#include "account/MyPlayerComponent.h"
#include "packets/records/PingPlayerSpec.h"
#include "packets/records/PlayerSpec.h"

namespace tqv {

class MyPlayerSpecComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    // Keeps the login's spec without the access token and the device hash: the network manager
    // owns those, and a copy here would go stale.
    void HandleLoginResult(const std::optional<PlayerSpec>& spec);
    // The day's counters a ping brings.
    void HandlePingResult(const std::optional<PingPlayerSpec>& spec);

    // None until the first login.
    const PlayerSpec* Value() const { return spec_ ? &*spec_ : nullptr; }

private:
    std::optional<PlayerSpec> spec_;
};

}  // namespace tqv
