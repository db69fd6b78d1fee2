/*
 * Answers three requests that change an account's stored energy: a refill for an advertisement, a
 * refill for diamonds, and a plain refresh. Each loads the account, computes the new energy
 * through EnergyRules, saves the account and replies from the same record. The two refills first
 * check their own purchase counter against a limit from the settings table, and count the amount
 * gained toward a quest.
 */
#include "EnergyHandlers.h"

#include "AccountEnergy.h"
#include "CurrencyStore.h"
#include "HandlerReplies.h"
#include "QuestCounter.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "packets/RequestPackets/PlayerEnergyRefresh.h"

namespace tqv::server {
namespace {

// Recovers energy up to now before adding the amount, so the time since the last update still
// counts. Only the passed record changes; the caller must save it.
void AddEnergy(const RequestContext& context, AccountRecord& account, int amount) {
    const EnergyRules rules = AccountEnergy::RulesOf(context.Tables());
    AccountEnergy::Store(account, rules.Add(AccountEnergy::StateOf(account), context.Now(), amount));
}

ReplyPackets::EnergyPurchaseByAdvertisementResult HandleEnergyPurchaseByAdvertisement(
    RequestContext& context, const RequestPackets::EnergyPurchaseByAdvertisement&) {
    using Reply = ReplyPackets::EnergyPurchaseByAdvertisementResult;
    const SettingDataManager& settings = context.Tables().Setting();
    AccountRecord account = context.LoadAccount();
    // Refused once the counter has reached the limit: with a limit of 3, counts 0 to 2 pass and
    // the third refill leaves it at 3.
    if (account.energyAdCount >= settings.EnergyPurchaseAdvertisementMaxCount()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    }
    AddEnergy(context, account, settings.EnergyPurchaseAdvertisementAmount());
    account.energyAdCount += 1;
    context.SaveAccount(account);
    // The quest advances by the energy points of the refill, not by one per refill.
    QuestCounter::Count(context, QuestType::ActionPointGet, settings.EnergyPurchaseAdvertisementAmount());

    Reply reply = HandlerReplies::WithEnergy<Reply>(account);
    reply.EnergyAdPurchaseCount = account.energyAdCount;
    return reply;
}

ReplyPackets::EnergyPurchaseByDiamondResult HandleEnergyPurchaseByDiamond(
    RequestContext& context, const RequestPackets::EnergyPurchaseByDiamond&) {
    using Reply = ReplyPackets::EnergyPurchaseByDiamondResult;
    const SettingDataManager& settings = context.Tables().Setting();
    AccountRecord account = context.LoadAccount();
    // Checked before the spend, so a refusal here costs no diamonds.
    if (account.energyDiaCount >= settings.EnergyPurchaseDiamondMaxCount()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    }
    const std::optional<PlayerCurrencyDataRecord> diamonds =
        CurrencyStore(context.Db())
            .Spend(account.id, CurrencyType::Diamond, settings.DiamondEnergyPurchaseAmount());
    // No value means the diamonds did not cover the price; the energy and the counter are still
    // untouched.
    if (!diamonds) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);
    }
    AddEnergy(context, account, settings.EnergyPurchaseDiamondAmount());
    account.energyDiaCount += 1;
    context.SaveAccount(account);
    QuestCounter::Count(context, QuestType::ActionPointGet, settings.EnergyPurchaseDiamondAmount());

    Reply reply = HandlerReplies::WithEnergy<Reply>(account);
    reply.EnergyDiaPurchaseCount = account.energyDiaCount;
    reply.PlayerCurrencyDataRecord = *diamonds;
    return reply;
}

// Stores the energy regained so far, so the client counts on from what the server holds.
ReplyPackets::PlayerEnergyRefreshResult HandlePlayerEnergyRefresh(
    RequestContext& context, const RequestPackets::PlayerEnergyRefresh&) {
    AccountRecord account = context.LoadAccount();
    const EnergyRules rules = AccountEnergy::RulesOf(context.Tables());
    // Below the cap only whole recovery periods are credited and the remainder stays in the stored
    // moment, so frequent refreshes lose no progress.
    AccountEnergy::Store(account, rules.Current(AccountEnergy::StateOf(account), context.Now()));
    context.SaveAccount(account);
    return HandlerReplies::WithEnergy<ReplyPackets::PlayerEnergyRefreshResult>(account);
}

}  // namespace

void EnergyHandlers::Register(HandlerTable& table) {
    table.Add(&HandleEnergyPurchaseByAdvertisement);
    table.Add(&HandleEnergyPurchaseByDiamond);
    table.Add(&HandlePlayerEnergyRefresh);
}

}  // namespace tqv::server
