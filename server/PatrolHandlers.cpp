/*
 * Runs the patrol requests: each loads the account, opens its patrol, and refuses while the patrol
 * is locked or a limit is reached. PatrolStore works out the yield, GrantYield turns it into
 * rewards, and the changed patrol is saved before the reply is built. A check only shows what has
 * gathered, a collection pays it out and restarts the clock, and an immediate patrol pays a fixed
 * stretch without touching that clock. The account is read again for the reply, since granting can
 * change its experience and level.
 */
#include "PatrolHandlers.h"

#include <chrono>
#include <optional>

#include "AccountEnergy.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "MetaRewards.h"
#include "PatrolStore.h"
#include "QuestCounter.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerPatrolCheckResult.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyByAdResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyResult.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "packets/RequestPackets/PlayerPatrolImmediately.h"
#include "packets/RequestPackets/PlayerPatrolImmediatelyByAd.h"

namespace tqv::server {
namespace {

// Grants the yield: gold, experience, and the contents drawn for each valuable drop.
std::vector<RewardDataRecord> GrantYield(RequestContext& context, const PatrolYield& yield) {
    std::vector<RewardGrantItem> items;
    // Without a gold row in the currency table the gold is left out, and the rest is still
    // granted.
    if (const CurrencyData* gold = context.Tables().Currency().GetByCurrencyType(CurrencyType::Gold)) {
        items.push_back({DataType::Currency, gold->Id, yield.gold});
    }
    // Experience goes to the account itself and carries 0 as its data id.
    items.push_back({DataType::AccountExp, 0, yield.exp});
    DropDraw::Random random;
    for (const auto& [dropId, count] : yield.drops) {
        // Each drop is drawn with its own count, and all drawn items join one list, so gold,
        // experience and drops go through a single grant.
        for (const RewardGrantItem& item : DropDraw::Draw(context.Tables(), dropId, count, random.Below())) {
            items.push_back(item);
        }
    }
    std::vector<RewardDataRecord> granted = RewardGrant::Grant(context, items);
    // Has to follow the grant, as it loads the account again to see the new progress.
    MetaRewards::GrantUnlocks(context);
    return granted;
}

// The patrol's accrued fields as gathered until now.
void ShowAccrued(PlayerPatrolDataRecord& patrol, const PatrolYield& yield) {
    patrol.Gold = yield.gold;
    patrol.Exp = yield.exp;
    patrol.ValuableDropInfos = yield.drops;
}

// Builds the fields the three paying replies share. It must run after the grant, because it reads
// experience and level from the stored account and not from the handler's older copy.
template <class Reply>
Reply Granted(RequestContext& context, const PlayerPatrolDataRecord& patrol,
              const std::vector<RewardDataRecord>& granted) {
    const AccountRecord account = context.LoadAccount();
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Exp = account.exp;
    reply.Level = account.level;
    reply.PlayerPatrolDataRecord = patrol;
    // The list holds everything granted, gold and experience included, not just the drawn drops.
    reply.ValuableDropResultDataRecords = RewardGrant::AsDrops(granted);
    return reply;
}

// The account's patrol as it stands now; none while no chapter is cleared (the patrol is locked).
std::optional<PlayerPatrolDataRecord> OpenPatrol(RequestContext& context, const AccountRecord& account) {
    PlayerPatrolDataRecord patrol = PatrolStore::Current(context, account);
    // Current still returns a record for a locked patrol, so the lock is asked for separately.
    if (PatrolStore::PatrolChapter(context) == 0) {
        return std::nullopt;
    }
    return patrol;
}

ReplyPackets::PlayerPatrolCheckResult HandlePlayerPatrolCheck(RequestContext& context,
                                                              const RequestPackets::PlayerPatrolCheck&) {
    using Reply = ReplyPackets::PlayerPatrolCheckResult;
    const AccountRecord account = context.LoadAccount();
    std::optional<PlayerPatrolDataRecord> patrol = OpenPatrol(context, account);
    if (!patrol) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    const auto term = std::chrono::minutes(context.Tables().Setting().PatrolCheckTermMinutes());
    // With a term of 10 minutes and a last check at 12:00, a check at 12:09 is refused and one at
    // 12:10 passes.
    if (context.Now() < patrol->LastCheckAt + term) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedCoolTime);
    }
    // Shows the yield without paying it. LastRewardAt stays as it is, so the same time still
    // counts at the next collection.
    ShowAccrued(*patrol, PatrolStore::Accrued(context, *patrol, context.Now()));
    patrol->LastCheckAt = context.Now();
    PatrolStore::Save(context, *patrol);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPatrolDataRecord = *patrol;
    return reply;
}

ReplyPackets::PlayerPatrolGetResult HandlePlayerPatrolGet(RequestContext& context,
                                                          const RequestPackets::PlayerPatrolGet&) {
    using Reply = ReplyPackets::PlayerPatrolGetResult;
    const AccountRecord account = context.LoadAccount();
    std::optional<PlayerPatrolDataRecord> patrol = OpenPatrol(context, account);
    if (!patrol) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    // Computed afresh from the time passed; the amounts saved by an earlier check are not used.
    const PatrolYield yield = PatrolStore::Accrued(context, *patrol, context.Now());
    // Refusing an empty yield leaves LastRewardAt alone, so the short time waited is not lost.
    if (yield.Empty()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    const std::vector<RewardDataRecord> granted = GrantYield(context, yield);
    // An empty yield clears the amounts an earlier check may have saved.
    ShowAccrued(*patrol, {});
    // Accrual starts over from this moment. Without this the same hours could be collected again.
    patrol->LastRewardAt = context.Now();
    // A collection also restarts the waiting time for the next check.
    patrol->LastCheckAt = context.Now();
    PatrolStore::Save(context, *patrol);
    QuestCounter::Count(context, QuestType::Patrol, 1);
    return Granted<Reply>(context, *patrol, granted);
}

ReplyPackets::PlayerPatrolImmediatelyResult HandlePlayerPatrolImmediately(
    RequestContext& context, const RequestPackets::PlayerPatrolImmediately&) {
    using Reply = ReplyPackets::PlayerPatrolImmediatelyResult;
    AccountRecord account = context.LoadAccount();
    std::optional<PlayerPatrolDataRecord> patrol = OpenPatrol(context, account);
    if (!patrol) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    // The limit includes what the account's period products add to the setting.
    if (patrol->ImmediatelyRewardCount >= PatrolStore::MaxImmediateCount(context)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    }
    // Spend gives nothing when the energy cannot be paid, and the refusal then comes before
    // anything is stored.
    const std::optional<EnergyState> paid = AccountEnergy::RulesOf(context.Tables())
                                                .Spend(AccountEnergy::StateOf(account), context.Now(),
                                                       context.Tables().Setting().ImmediatelyPatrolEnergy());
    if (!paid) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    AccountEnergy::Store(account, *paid);
    // Saved before the grant, because this copy still holds the old experience and level; saving
    // it afterwards could undo what the grant added.
    context.SaveAccount(account);

    const std::vector<RewardDataRecord> granted =
        GrantYield(context, PatrolStore::Immediate(context, *patrol));
    // Counts against today's limit: Current zeroes the count on a new day, and Save records the
    // day it belongs to.
    patrol->ImmediatelyRewardCount += 1;
    PatrolStore::Save(context, *patrol);
    QuestCounter::Count(context, QuestType::PatrolImmediately, 1);
    Reply reply = Granted<Reply>(context, *patrol, granted);
    // Loaded again so that the reply shows the energy after both the payment and the granted
    // rewards.
    const AccountRecord after = context.LoadAccount();
    reply.Energy = after.energy;
    reply.LastEnergyUpdateAt = after.energyUpdatedAt;
    return reply;
}

ReplyPackets::PlayerPatrolImmediatelyByAdResult HandlePlayerPatrolImmediatelyByAd(
    RequestContext& context, const RequestPackets::PlayerPatrolImmediatelyByAd&) {
    using Reply = ReplyPackets::PlayerPatrolImmediatelyByAdResult;
    const AccountRecord account = context.LoadAccount();
    std::optional<PlayerPatrolDataRecord> patrol = OpenPatrol(context, account);
    if (!patrol) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    // The ad limit comes from the setting alone; period products do not raise it, and no energy is
    // charged.
    if (patrol->ImmediatelyRewardByAdCount >= context.Tables().Setting().ImmediatelyPatrolByAdCount()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMaxCount);
    }
    const std::vector<RewardDataRecord> granted =
        GrantYield(context, PatrolStore::Immediate(context, *patrol));
    patrol->ImmediatelyRewardByAdCount += 1;
    PatrolStore::Save(context, *patrol);
    // Ad patrols advance the same quest type as those paid with energy.
    QuestCounter::Count(context, QuestType::PatrolImmediately, 1);
    return Granted<Reply>(context, *patrol, granted);
}

}  // namespace

void PatrolHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerPatrolCheck);
    table.Add(&HandlePlayerPatrolGet);
    table.Add(&HandlePlayerPatrolImmediately);
    table.Add(&HandlePlayerPatrolImmediatelyByAd);
}

}  // namespace tqv::server
