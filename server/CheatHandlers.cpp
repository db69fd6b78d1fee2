/*
 * Two handlers write straight to the stored account and balances and reply with the resulting
 * values. Neither charges a cost or looks at game progress.
 */
#include "CheatHandlers.h"

#include <algorithm>

#include "CurrencyStore.h"
#include "HandlerReplies.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"

namespace tqv::server {
namespace {

CheatReplyPackets::CheatAccountSetEnergyResult HandleCheatAccountSetEnergy(
    RequestContext& context, const CheatRequestPackets::CheatAccountSetEnergy& request) {
    AccountRecord account = context.LoadAccount();
    // A negative request becomes 0; no upper limit is applied here.
    account.energy = std::max(0, request.Energy);
    // The time is stored with the value, so the new energy counts from this moment and not from
    // the earlier update.
    account.energyUpdatedAt = context.Now();
    context.SaveAccount(account);
    return HandlerReplies::WithEnergy<CheatReplyPackets::CheatAccountSetEnergyResult>(account);
}

CheatReplyPackets::CheatCurrencyAddResult HandleCheatCurrencyAdd(
    RequestContext& context, const CheatRequestPackets::CheatCurrencyAdd& request) {
    using Reply = CheatReplyPackets::CheatCurrencyAddResult;
    // Refused before the store is reached, because CurrencyStore::Add creates a balance row for
    // whatever type it is given.
    if (request.CurrencyType == CurrencyType::None || !IsEnumMember(request.CurrencyType)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalidCurrencyType);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // A negative AddAmount takes currency and stops at 0: a balance of 30 with -50 ends at 0.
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
