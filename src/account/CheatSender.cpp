/*
 * Fills the energy command with kEnergyCheatAmount and passes on the id, or 0, that Send returns.
 */
#include "account/CheatSender.h"

#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"

namespace tqv {

std::int64_t CheatSender::SendEnergyCheat() {
    CheatRequestPackets::CheatAccountSetEnergy setEnergy;
    setEnergy.Energy = kEnergyCheatAmount;
    return Send(std::move(setEnergy));
}

}  // namespace tqv
