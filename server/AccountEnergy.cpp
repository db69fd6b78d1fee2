#include "AccountEnergy.h"

namespace tqv::server {

EnergyRules AccountEnergy::RulesOf(const DataManager& tables) {
    // Period products would raise the cap; the server grants none yet.
    return EnergyRules(tables.Setting().EnergyRecoveryMinutes(), tables.Setting().MaxEnergy());
}

}  // namespace tqv::server
