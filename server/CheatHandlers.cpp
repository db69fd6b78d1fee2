#include "CheatHandlers.h"

#include <algorithm>

#include "CurrencyStore.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"

namespace tqv::server {
namespace {

CheatReplyPackets::CheatAccountSetEnergyResult HandleCheatAccountSetEnergy(
    RequestContext& context, const CheatRequestPackets::CheatAccountSetEnergy& request) {
    AccountRecord account = context.LoadAccount();
    account.energy = std::max(0, request.Energy);
    account.energyUpdatedAt = context.Now();
    context.SaveAccount(account);
    CheatReplyPackets::CheatAccountSetEnergyResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Energy = account.energy;
    reply.LastEnergyUpdatedAt = account.energyUpdatedAt;
    return reply;
}

CheatReplyPackets::CheatCurrencyAddResult HandleCheatCurrencyAdd(
    RequestContext& context, const CheatRequestPackets::CheatCurrencyAdd& request) {
    CheatReplyPackets::CheatCurrencyAddResult reply;
    if (request.CurrencyType == CurrencyType::None || !IsEnumMember(request.CurrencyType)) {
        reply.ReplyCode = ReplyCode::FailedInvalidCurrencyType;
        return reply;
    }
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerCurrencyDataRecord =
        CurrencyStore(context.Db()).Add(context.AccountId(), request.CurrencyType, request.AddAmount);
    return reply;
}

}  // namespace

void CheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatAccountSetEnergy);
    table.Add(&HandleCheatCurrencyAdd);
}

}  // namespace tqv::server
