#pragma once
// Energy as the client counts it (one point per recovery period since the stored moment, never
// past the cap, and energy stored above the cap stays as it is), so both sides agree on every
// value. A change stores the current energy and moves the stored moment by whole periods only,
// so a point half way to recovery stays half way.
#include <optional>

#include "packets/DateTime.h"

namespace tqv::server {

struct EnergyState {
    int energy = 0;
    DateTime updatedAt;
};

class EnergyRules {
public:
    EnergyRules(int recoveryMinutes, int maxEnergy)
        : recoveryMinutes_(recoveryMinutes), maxEnergy_(maxEnergy) {}

    // The energy now, with the moment from which recovery goes on.
    EnergyState Current(const EnergyState& stored, DateTime now) const;
    // None, and nothing spent, when the current energy is below the cost.
    std::optional<EnergyState> Spend(const EnergyState& stored, DateTime now, int cost) const;
    // Refills and rewards may raise energy above the cap.
    EnergyState Add(const EnergyState& stored, DateTime now, int amount) const;

private:
    // At or above the cap nothing recovers, so recovery starts afresh from now.
    EnergyState Settled(int energy, DateTime base, DateTime now) const;

    int recoveryMinutes_;
    int maxEnergy_;
};

}  // namespace tqv::server
