/*
 * Starts a run, settles it and sells revivals inside it. The account's runChapter is the state the
 * handlers share: a start sets it once the energy is paid, a revival needs it to be nonzero, and
 * an end compares it with the request and sets it back to 0. The time, kills and gold a client
 * reports reach the rewards only through RunLimits::Clamp. Each handler makes its checks before it
 * changes the account.
 */
#include "RunHandlers.h"

#include "AccountEnergy.h"
#include "ChapterAccess.h"
#include "ChapterRewardStore.h"
#include "ClearFieldStore.h"
#include "ContentUnlocks.h"
#include "CurrencyStore.h"
#include "HandlerReplies.h"
#include "PatrolStore.h"
#include "QuestCounter.h"
#include "RunLimits.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "packets/RequestPackets/GameStart.h"

namespace tqv::server {
namespace {

ReplyPackets::GameStartResult HandleGameStart(RequestContext& context,
                                              const RequestPackets::GameStart& request) {
    using Reply = ReplyPackets::GameStartResult;
    const DataManager& tables = context.Tables();
    const ChapterData* chapter = tables.Chapter().GetByDataId(request.Chapter);
    // HandleGameEnd needs the same limits to settle the run. A chapter without them is refused
    // here, before the player pays energy for a run that could not be ended.
    if (chapter == nullptr || !RunLimits::ForChapter(tables, *chapter)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    ClearFieldStore fields(context.Db());
    if (!ChapterAccess::IsPlayable(tables, fields, context.AccountId(), *chapter)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    }
    AccountRecord account = context.LoadAccount();
    // Spend hands back the new energy state and the account keeps its old one until Store. A
    // refusal here therefore leaves the stored account as it was.
    const std::optional<EnergyState> paid = AccountEnergy::RulesOf(tables).Spend(
        AccountEnergy::StateOf(account), context.Now(), tables.Setting().MainChapterPlayEnergy());
    if (!paid) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    AccountEnergy::Store(account, *paid);
    // Energy and runChapter go out in one save, so no run is open without being paid for. Starting
    // while another run is open replaces it, and the earlier chapter can then no longer be ended.
    account.runChapter = chapter->Id;
    context.SaveAccount(account);
    return HandlerReplies::WithEnergy<Reply>(account);
}

// A run that ends in death earns half the chapter's clear rewards, as the result screen shows it.
std::int64_t RunShare(std::int64_t clearReward, bool cleared) {
    // Whole-number division drops the remainder: a clear reward of 25 earns 12 on death. A
    // negative table value earns 0.
    return std::max<std::int64_t>(0, cleared ? clearReward : clearReward / 2);
}

ReplyPackets::GameEndResult HandleGameEnd(RequestContext& context, const RequestPackets::GameEnd& request) {
    using Reply = ReplyPackets::GameEndResult;
    const DataManager& tables = context.Tables();
    AccountRecord account = context.LoadAccount();
    // Only the run the server started can end, and only once.
    if (account.runChapter == 0 || account.runChapter != request.Chapter) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    const ChapterData* chapter = tables.Chapter().GetByDataId(request.Chapter);
    // The limits are empty both for an unknown chapter and for one without a timeline, so past the
    // next check chapter is known not to be null.
    const std::optional<RunLimits> limits = chapter ? RunLimits::ForChapter(tables, *chapter) : std::nullopt;
    if (!limits) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    // From here on the rewards, quests and records take their numbers from run, not from request.
    const RunReport run = limits->Clamp(request);
    // The patrol's time runs from its first chapter cleared, not from before it.
    PatrolStore::Save(context, PatrolStore::Current(context, account));

    // With 3000 gold picked up and a ClearGold of 1000, a clear gives 4000 and a death 3500.
    const std::int64_t goldGained = run.gold + RunShare(chapter->ClearGold, run.cleared);
    account.exp += RunShare(chapter->ClearExp, run.cleared);
    // When the table has no row for the new total, the account keeps the level it had.
    if (const AccountLevelData* level = tables.AccountLevel().GetByExp(account.exp)) {
        account.level = level->Level;
    }
    // Saved together with the experience, so a repeated end request fails the check at the top and
    // earns nothing more.
    account.runChapter = 0;
    context.SaveAccount(account);

    CurrencyStore currencies(context.Db());
    PlayerCurrencyDataRecord gained = currencies.Get(account.id, CurrencyType::Gold);
    currencies.Add(account.id, CurrencyType::Gold, goldGained);
    // The reply carries what the run gained, not the balance: with 500 gold held and 3000 gained,
    // Amount is 3000.
    gained.Amount = goldGained;

    // Every settled run counts as a play, cleared or not. Count gets what this run adds, while
    // Reach gets the level the account now stands at.
    QuestCounter::Count(context, QuestType::MainChapterPlayCount, 1);
    QuestCounter::Count(context, QuestType::MonsterKill, run.kills);
    QuestCounter::Count(context, QuestType::BossMonsterKill, run.bossKills);
    QuestCounter::Reach(context, QuestType::AccountLevel, account.level);

    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Exp = account.exp;
    reply.Level = account.level;
    reply.PlayerClearFieldDataRecord =
        ClearFieldStore(context.Db()).RecordRun(account.id, chapter->Id, run.cleared, run.minutes);
    // Fill works on the record inside the reply, so RecordRun has to set it first.
    ChapterRewardStore(context.Db()).Fill(account.id, *reply.PlayerClearFieldDataRecord);
    reply.PlayerCurrencyDataRecords = std::vector{gained};
    // The contents the run opened travel with the reply's progress records.
    ContentUnlocks::Grant(context, account);
    reply.PlayerPatrolDataRecord = PatrolStore::Current(context, account);
    // The result screen lists the gold among the run's rewards; the balance takes it from the
    // currency record above, so the client skips this entry when it applies the drops.
    auto& drops = reply.ValuableDropResultDataRecords.emplace();
    const CurrencyData* goldRow = tables.Currency().GetByCurrencyType(CurrencyType::Gold);
    // Without any gold gained, or without a gold row, the list still goes out, but empty.
    if (goldGained > 0 && goldRow != nullptr) {
        ValuableDropResultDataRecord& drop = drops.emplace_back();
        drop.DataType = DataType::Currency;
        drop.DataId = goldRow->Id;
        drop.PlayerId = account.id;
        drop.RewardCount = goldGained;
    }
    return reply;
}

ReplyPackets::GameRevivalByStoneResult HandleGameRevivalByStone(
    RequestContext& context, const RequestPackets::GameRevivalByStone& request) {
    using Reply = ReplyPackets::GameRevivalByStoneResult;
    const AccountRecord account = context.LoadAccount();
    // One stone buys one revival, and only inside a run.
    if (request.Count != 1 || account.runChapter == 0) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    // The run is not marked as revived, so it allows further revivals for as long as the account
    // has stones to pay.
    const std::optional<PlayerCurrencyDataRecord> stones =
        CurrencyStore(context.Db()).Spend(account.id, CurrencyType::RevivalStone, request.Count);
    if (!stones) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCurrency);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerCurrencyDataRecord = *stones;
    return reply;
}

}  // namespace

void RunHandlers::Register(HandlerTable& table) {
    table.Add(&HandleGameStart);
    table.Add(&HandleGameEnd);
    table.Add(&HandleGameRevivalByStone);
}

}  // namespace tqv::server
