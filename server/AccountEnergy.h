#pragma once
// The account's energy under the rules of the settings table.
#include "AccountRecord.h"
#include "EnergyRules.h"
#include "data/DataManager.h"

namespace tqv::server {

class AccountEnergy {
public:
    static EnergyRules RulesOf(const DataManager& tables);
    static EnergyState StateOf(const AccountRecord& account) {
        return {account.energy, account.energyUpdatedAt};
    }
    static void Store(AccountRecord& account, const EnergyState& state) {
        account.energy = state.energy;
        account.energyUpdatedAt = state.updatedAt;
    }
};

}  // namespace tqv::server
