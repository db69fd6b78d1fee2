/*
 * Computes energy from a stored value and moment, without a timer. Spend and Add both start from
 * Current, which credits the recovery due, and all three end in Settled, which picks the moment
 * recovery counts from.
 */
#include "EnergyRules.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace tqv::server {

EnergyState EnergyRules::Current(const EnergyState& stored, DateTime now) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::minutes>(now - stored.updatedAt).count();
    const std::int64_t regained = recoveryMinutes_ > 0 ? elapsed / recoveryMinutes_ : 0;
    const std::int64_t ceiling = std::max(stored.energy, maxEnergy_);
    const auto energy = static_cast<int>(std::clamp<std::int64_t>(stored.energy + regained, 0, ceiling));
    DateTime base = stored.updatedAt;
    // Moves on by the periods credited, not to now: with 5 minute recovery and 12 minutes elapsed,
    // 2 points are added and the moment moves 10 minutes, keeping 2 toward the next.
    if (regained > 0) {
        base = base + std::chrono::minutes(regained * recoveryMinutes_);
    }
    return Settled(energy, base, now);
}

std::optional<EnergyState> EnergyRules::Spend(const EnergyState& stored, DateTime now, int cost) const {
    const EnergyState current = Current(stored, now);
    // A negative cost would add energy, so it is refused.
    if (cost < 0 || current.energy < cost) {
        return std::nullopt;
    }
    return Settled(current.energy - cost, current.updatedAt, now);
}

EnergyState EnergyRules::Add(const EnergyState& stored, DateTime now, int amount) const {
    const EnergyState current = Current(stored, now);
    // Summed in 64 bits so a large refill cannot overflow int.
    const std::int64_t sum = static_cast<std::int64_t>(current.energy) + amount;
    const auto energy = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    return Settled(energy, current.updatedAt, now);
}

EnergyState EnergyRules::Settled(int energy, DateTime base, DateTime now) const {
    if (energy >= maxEnergy_) {
        return {energy, now};
    }
    return {energy, base};
}

}  // namespace tqv::server
