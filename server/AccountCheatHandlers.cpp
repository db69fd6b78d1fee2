/*
 * Lets a developer change the calling account directly: its mails, login days, cleared chapters,
 * level, experience and balances. A handler that takes values from its request checks them first,
 * and a refusal returns before anything is written. Changes go through the stores and the account
 * record reached from the RequestContext, and most replies carry the resulting records or values.
 * The mail commands share NewMail, and the level and experience commands share SetExp. The
 * handlers are local to this namespace, so other code reaches them through the table that Register
 * fills.
 */
#include "AccountCheatHandlers.h"

#include <chrono>

#include "ChapterRewardStore.h"
#include "ClearFieldStore.h"
#include "CurrencyStore.h"
#include "HandlerReplies.h"
#include "MailStore.h"
#include "MetaRewards.h"
#include "PatrolStore.h"
#include "RewardGrant.h"
#include "RunLimits.h"
#include "packets/CheatReplyPackets/CheatAccountSetLevelResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAllZeroResult.h"
#include "packets/CheatReplyPackets/CheatLoginDaysResult.h"
#include "packets/CheatReplyPackets/CheatMailResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatReplyPackets/CheatNoticeMailResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetExp.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatCurrencyAllZero.h"
#include "packets/CheatRequestPackets/CheatLoginDays.h"
#include "packets/CheatRequestPackets/CheatMail.h"
#include "packets/CheatRequestPackets/CheatMailReward.h"
#include "packets/CheatRequestPackets/CheatNoticeMail.h"

namespace tqv::server {
namespace {

constexpr auto kTestMailLifetime = std::chrono::days(7);
constexpr std::int64_t kTestMailDiamonds = 100;
// Ten years: far from the date range's end.
constexpr int kMaxMailDays = 3650;

// Stamps the creation time from the request's clock, stores the mail for the calling account and
// returns the record as Insert gives it back, which is what the replies show. Callers work out
// expiredAt themselves, from the same clock.
PlayerMailDataRecord NewMail(RequestContext& context, MailContent content, DateTime expiredAt) {
    PlayerMailDataRecord mail;
    mail.CreateAt = context.Now();
    mail.ExpiredAt = expiredAt;
    mail.MailContent = std::move(content);
    return MailStore(context.Db()).Insert(context.AccountId(), mail);
}

CheatReplyPackets::CheatMailResult HandleCheatMail(RequestContext& context,
                                                   const CheatRequestPackets::CheatMail&) {
    CheatReplyPackets::CheatMailResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerMailDataRecord =
        NewMail(context, {.Content = "Test mail", .Title = "Test"}, context.Now() + kTestMailLifetime);
    return reply;
}

CheatReplyPackets::CheatMailRewardResult HandleCheatMailReward(RequestContext& context,
                                                               const CheatRequestPackets::CheatMailReward&) {
    MailContent content{.Content = "Test mail with a reward", .Title = "Test reward"};
    // Rewards name a currency by the id of its table row, not by its type. When the table has no
    // diamond row the mail is still sent, just without a reward.
    if (const CurrencyData* diamond = context.Tables().Currency().GetByCurrencyType(CurrencyType::Diamond)) {
        content.Rewards = std::vector<RewardInformation>{
            {.Amount = kTestMailDiamonds, .DataId = diamond->Id, .DataType = DataType::Currency}};
    }
    CheatReplyPackets::CheatMailRewardResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerMailDataRecord = NewMail(context, std::move(content), context.Now() + kTestMailLifetime);
    return reply;
}

// Picks one text from a notice's translations, since a stored mail holds a single title and a
// single content. English wins, then Korean, then whichever entry comes first in the map's key
// order; an empty map gives an empty string. An English entry that is itself empty still wins over
// a filled Korean one.
std::string InLanguage(const std::map<LanguageCode, std::string>& texts) {
    for (const LanguageCode language : {LanguageCode::EN, LanguageCode::KR}) {
        if (const auto found = texts.find(language); found != texts.end()) {
            return found->second;
        }
    }
    return texts.empty() ? std::string() : texts.begin()->second;
}

// A notice reaches the caller's mailbox; the client fetches it with its next mailbox refresh.
CheatReplyPackets::CheatNoticeMailResult HandleCheatNoticeMail(
    RequestContext& context, const CheatRequestPackets::CheatNoticeMail& request) {
    using Reply = CheatReplyPackets::CheatNoticeMailResult;
    // Both ends of the range are checked before the days are added to the current time below: 0
    // and 3651 are refused, 1 and 3650 pass.
    if (!request.Content || request.ExpiredDays <= 0 || request.ExpiredDays > kMaxMailDays) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    if (request.Content->Rewards) {
        // One bad reward refuses the whole notice. The check runs before the mail is built, so no
        // mail is stored with a part of its rewards. IsEnumMember is needed besides the None test
        // because a number outside the enumeration can also arrive in the request.
        for (const RewardInformation& reward : *request.Content->Rewards) {
            if (reward.Amount <= 0 || reward.DataType == DataType::None || !IsEnumMember(reward.DataType)) {
                return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
            }
        }
    }
    MailContent content{.Content = InLanguage(request.Content->Contents),
                        .Rewards = request.Content->Rewards,
                        .Title = InLanguage(request.Content->Titles)};
    NewMail(context, std::move(content), context.Now() + std::chrono::days(request.ExpiredDays));
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    return reply;
}

CheatReplyPackets::CheatLoginDaysResult HandleCheatLoginDays(
    RequestContext& context, const CheatRequestPackets::CheatLoginDays& request) {
    using Reply = CheatReplyPackets::CheatLoginDaysResult;
    if (request.LoginDays < 0) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    AccountRecord account = context.LoadAccount();
    // The counted day stays as it is, so the count goes on from the value set here: with 6 set,
    // the next new day that AccountDay::Roll starts makes it 7.
    account.loginDays = request.LoginDays;
    context.SaveAccount(account);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.LoginDays = account.loginDays;
    return reply;
}

// Every chapter up to the one named is cleared, as a full run, with the clear rewards of those not
// cleared before.
CheatReplyPackets::CheatChapterClearResult HandleCheatChapterClear(
    RequestContext& context, const CheatRequestPackets::CheatChapterClear& request) {
    using Reply = CheatReplyPackets::CheatChapterClearResult;
    const DataManager& tables = context.Tables();
    const ChapterData* last = tables.Chapter().GetByDataId(request.Chapter);
    if (last == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    // The patrol's time runs from its first chapter, not from before it.
    PatrolStore::Save(context, PatrolStore::Current(context, context.LoadAccount()));

    ClearFieldStore fields(context.Db());
    std::vector<PlayerClearFieldDataRecord> cleared;
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    for (const ChapterData& chapter : tables.Chapter().All()) {
        // The request's id finds one row, and from there chapter numbers decide what is cleared.
        // Skipping a row instead of ending the loop means the table need not be sorted by chapter.
        if (chapter.Chapter > last->Chapter) {
            continue;
        }
        const std::optional<PlayerClearFieldDataRecord> held = fields.Find(context.AccountId(), chapter.Id);
        // A record alone is not enough to skip a chapter: one that was played but not cleared has
        // IsClear false and is cleared here. With chapters 1 to 3 up to the one named and only 1
        // cleared before, 2 and 3 are recorded and paid.
        if (held && held->IsClear) {
            continue;
        }
        const std::optional<RunLimits> limits = RunLimits::ForChapter(tables, chapter);
        // The run is recorded with the chapter's full length in minutes, or 0 when no limits are
        // found for it.
        cleared.push_back(
            fields.RecordRun(context.AccountId(), chapter.Id, true, limits ? limits->MaxMinutes() : 0));
        // A negative amount in the table counts as 0, so it cannot lower what other chapters give:
        // 100, -5 and 200 add up to 300. SaturatingSum keeps a very large total from overflowing.
        gold = CurrencyStore::SaturatingSum(gold, std::max<std::int64_t>(0, chapter.ClearGold));
        exp = CurrencyStore::SaturatingSum(exp, std::max<std::int64_t>(0, chapter.ClearExp));
    }
    // This has to come before the reply is built, because cleared is moved into it there and is
    // not to be used afterwards.
    ChapterRewardStore(context.Db()).Fill(context.AccountId(), cleared);

    // The sums over all the chapters go into a single grant, with one item for experience and one
    // for gold. Experience belongs to no table row, so its id is 0; gold is left out when the
    // currency table has no row for it.
    std::vector<RewardGrantItem> items{{DataType::AccountExp, 0, exp}};
    if (const CurrencyData* goldRow = tables.Currency().GetByCurrencyType(CurrencyType::Gold)) {
        items.push_back({DataType::Currency, goldRow->Id, gold});
    }
    const std::vector<RewardDataRecord> granted = RewardGrant::Grant(context, items);
    MetaRewards::GrantUnlocks(context);

    // Loaded only now, after the grant and the unlocks, so that the reply shows the experience and
    // level they left behind. A copy taken before them would be out of date.
    const AccountRecord account = context.LoadAccount();
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Exp = account.exp;
    reply.Level = account.level;
    reply.PlayerClearFieldDataRecords = std::move(cleared);
    reply.PlayerCurrencyDataRecords =
        std::vector{CurrencyStore(context.Db()).Get(account.id, CurrencyType::Gold)};
    // Asked for again with the reloaded account, as the patrol saved before the loop was worked
    // out before these chapters were cleared.
    reply.PlayerPatrolDataRecord = PatrolStore::Current(context, account);
    reply.ValuableDropResultDataRecords = RewardGrant::AsDrops(granted);
    return reply;
}

// Writes experience and level together, so a caller must pass a pair that belongs together;
// nothing here checks it. The account is saved before GrantUnlocks runs, so the new level is
// already stored by then. The level may also go down, and nothing given for higher levels is taken
// back here.
CheatReplyPackets::CheatAccountSetLevelResult SetExp(RequestContext& context, std::int64_t exp, int level) {
    AccountRecord account = context.LoadAccount();
    account.exp = exp;
    account.level = level;
    context.SaveAccount(account);
    MetaRewards::GrantUnlocks(context);
    CheatReplyPackets::CheatAccountSetLevelResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.Exp = account.exp;
    reply.Level = account.level;
    return reply;
}

CheatReplyPackets::CheatAccountSetLevelResult HandleCheatAccountSetLevel(
    RequestContext& context, const CheatRequestPackets::CheatAccountSetLevel& request) {
    const AccountLevelData* level = context.Tables().AccountLevel().GetByLevel(request.Level);
    if (level == nullptr) {
        return HandlerReplies::Refused<CheatReplyPackets::CheatAccountSetLevelResult>(
            ReplyCode::FailedNoData);
    }
    // The experience becomes the amount in the level's own row, so any progress the account had
    // within a level is lost.
    return SetExp(context, level->Exp, level->Level);
}

CheatReplyPackets::CheatAccountSetLevelResult HandleCheatAccountSetExp(
    RequestContext& context, const CheatRequestPackets::CheatAccountSetExp& request) {
    const AccountLevelData* level = context.Tables().AccountLevel().GetByExp(request.Exp);
    // The level is looked up from the experience, which keeps the two in step. A negative amount
    // is refused whatever the lookup returned, and so is an amount for which no level is found.
    if (request.Exp < 0 || level == nullptr) {
        return HandlerReplies::Refused<CheatReplyPackets::CheatAccountSetLevelResult>(
            ReplyCode::FailedInvalid);
    }
    return SetExp(context, request.Exp, level->Level);
}

CheatReplyPackets::CheatCurrencyAllZeroResult HandleCheatCurrencyAllZero(
    RequestContext& context, const CheatRequestPackets::CheatCurrencyAllZero&) {
    CurrencyStore currencies(context.Db());
    std::vector<PlayerCurrencyDataRecord> balances = currencies.All(context.AccountId());
    for (PlayerCurrencyDataRecord& balance : balances) {
        // Balances go to zero by spending all they hold, so one of 250 is spent by 250. One
        // already at zero is not spent but stays in the reply. If Spend returns nothing, value_or
        // keeps the record as it was read, and the reply shows the unchanged amount.
        if (balance.Amount > 0) {
            balance =
                currencies.Spend(context.AccountId(), balance.CurrencyType, balance.Amount).value_or(balance);
        }
    }
    CheatReplyPackets::CheatCurrencyAllZeroResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerCurrencyDataRecords = std::move(balances);
    return reply;
}

}  // namespace

void AccountCheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatMail);
    table.Add(&HandleCheatMailReward);
    table.Add(&HandleCheatNoticeMail);
    table.Add(&HandleCheatLoginDays);
    table.Add(&HandleCheatChapterClear);
    table.Add(&HandleCheatAccountSetLevel);
    table.Add(&HandleCheatAccountSetExp);
    table.Add(&HandleCheatCurrencyAllZero);
}

}  // namespace tqv::server
