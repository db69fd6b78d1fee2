/*
 * Lets a tester change quest progress, period quests and products without waiting or playing. A
 * handler validates the request, changes the stored records that the normal handlers read, and
 * replies with the changed record where the reply has a field for it. Products are given through
 * the same reward grant that play uses, while dates, points and module values are written
 * directly. The effects therefore show up in later normal requests, such as a claim that is now
 * due or expired.
 */
#include "QuestCheatHandlers.h"

#include <chrono>
#include <cstdlib>

#include "HandlerReplies.h"
#include "PeriodPointQuestHandlers.h"
#include "QuestCounter.h"
#include "RecordStore.h"
#include "RewardGrant.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResetResult.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestDayAddResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestModuleResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestPointResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductExpiredDayResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductRewardDayResult.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProduct.h"
#include "packets/CheatRequestPackets/CheatAccountLevelProductReset.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestDayAdd.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestModule.h"
#include "packets/CheatRequestPackets/CheatPeriodPointQuestPoint.h"
#include "packets/CheatRequestPackets/CheatPeriodProduct.h"
#include "packets/CheatRequestPackets/CheatPeriodProductExpiredDay.h"
#include "packets/CheatRequestPackets/CheatPeriodProductRewardDay.h"
#include "packets/CheatRequestPackets/CheatQuestTypeValue.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv::server {
namespace {

// Day shifts beyond this are typing mistakes, and would leave the calendar.
constexpr int kMaxDayShift = 3650;

bool IsDayShift(int days) {
    return std::abs(days) <= kMaxDayShift;
}

// Gives a reply with only the success code set; handlers that return a record fill it in
// afterwards.
template <class Reply>
Reply Succeeded() {
    return HandlerReplies::WithCode<Reply>(ReplyCode::Success);
}

// Adds to the progress of every quest of the type, as if the player had done it.
CheatReplyPackets::CheatQuestTypeValueResult HandleCheatQuestTypeValue(
    RequestContext& context, const CheatRequestPackets::CheatQuestTypeValue& request) {
    using Reply = CheatReplyPackets::CheatQuestTypeValueResult;
    // The value comes from the client and need not be a named member of the enum, so both None and
    // unknown numbers are refused before counting.
    if (request.QuestType == QuestType::None || !IsEnumMember(request.QuestType))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalidType);
    // Progress can only be added here, not taken away; zero is refused as well.
    if (request.Amount <= 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    QuestCounter::Count(context, request.QuestType, request.Amount);
    return Succeeded<Reply>();
}

// Moves the quest's period back by the days, so that its open day moves on by them.
CheatReplyPackets::CheatPeriodPointQuestDayAddResult HandleCheatPeriodPointQuestDayAdd(
    RequestContext& context, const CheatRequestPackets::CheatPeriodPointQuestDayAdd& request) {
    using Reply = CheatReplyPackets::CheatPeriodPointQuestDayAddResult;
    if (!IsDayShift(request.Days))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    std::optional<PlayerPeriodPointQuestDataRecord> quest =
        PeriodPointQuestHandlers::QuestOf(context, request.PeriodPointQuestDataId);
    if (!quest)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // Both dates move together, so the period keeps its length but ends sooner. For a quest
    // started on day 100, on day 102 the open day is 3; with Days 2 the start becomes day 98 and
    // the open day 5. Negative Days move the period later and can close modules again.
    quest->StartAt = quest->StartAt - std::chrono::days(request.Days);
    quest->EndAt = quest->EndAt - std::chrono::days(request.Days);
    RecordStore<PlayerPeriodPointQuestDataRecord>(context.Db()).Put(context.AccountId(), *quest);
    Reply reply = Succeeded<Reply>();
    reply.PlayerPeriodPointQuestDataRecord = quest;
    return reply;
}

// Sets a module's value outright, which can also lower it. The quest must have been opened, since
// that is what creates the module records.
CheatReplyPackets::CheatPeriodPointQuestModuleResult HandleCheatPeriodPointQuestModule(
    RequestContext& context, const CheatRequestPackets::CheatPeriodPointQuestModule& request) {
    using Reply = CheatReplyPackets::CheatPeriodPointQuestModuleResult;
    // Zero is allowed and puts the module back to no progress.
    if (request.Value < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    RecordStore<PlayerPeriodPointQuestModuleDataRecord> modules(context.Db());
    std::optional<PlayerPeriodPointQuestModuleDataRecord> module = modules.FindIf(
        context.AccountId(),
        [&](const PlayerPeriodPointQuestModuleDataRecord& held) { return held.DataId == request.DataId; });
    if (!module)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // The value is not capped at the goal, which the claim accepts because it only asks for at
    // least QuestValue. IsReward stays as it is, so a claimed module cannot be claimed again this
    // way.
    module->Value = request.Value;
    modules.Put(context.AccountId(), *module);
    // The reply has only its code, so the changed module reaches the client through the progress
    // records.
    context.Progress().Add(*module);
    return Succeeded<Reply>();
}

// Sets the quest's points to the given number rather than adding to them. DataId here is the quest
// row's Id.
CheatReplyPackets::CheatPeriodPointQuestPointResult HandleCheatPeriodPointQuestPoint(
    RequestContext& context, const CheatRequestPackets::CheatPeriodPointQuestPoint& request) {
    using Reply = CheatReplyPackets::CheatPeriodPointQuestPointResult;
    if (request.Point < 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    std::optional<PlayerPeriodPointQuestDataRecord> quest =
        PeriodPointQuestHandlers::QuestOf(context, request.DataId);
    if (!quest)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // The list of point rewards taken is left alone: lowering the points and raising them again
    // does not make a taken reward claimable.
    quest->Point = request.Point;
    RecordStore<PlayerPeriodPointQuestDataRecord>(context.Db()).Put(context.AccountId(), *quest);
    Reply reply = Succeeded<Reply>();
    reply.PlayerPeriodPointQuestDataRecord = quest;
    return reply;
}

// Finds the held product by its table row, not by the record's own Id; none when the account does
// not hold it.
std::optional<PlayerPeriodProductDataRecord> PeriodProductOf(RequestContext& context, int dataId) {
    return RecordStore<PlayerPeriodProductDataRecord>(context.Db())
        .FindBy(context.AccountId(), &PlayerPeriodProductDataRecord::PeriodProductDataId, dataId);
}

// Gives the product as a reward would: a new period, or one in effect extended.
CheatReplyPackets::CheatPeriodProductResult HandleCheatPeriodProduct(
    RequestContext& context, const CheatRequestPackets::CheatPeriodProduct& request) {
    using Reply = CheatReplyPackets::CheatPeriodProductResult;
    // The row is checked first so that an unknown product is refused with a code before anything
    // is granted.
    if (context.Tables().PeriodProduct().GetByDataId(request.PeriodProductDataId) == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    RewardGrant::Grant(context, {{DataType::PeriodProduct, request.PeriodProductDataId, 1}});
    Reply reply = Succeeded<Reply>();
    // The product is read back after the grant, so the reply shows the dates as they are now
    // stored.
    reply.PlayerPeriodProductDataRecord = PeriodProductOf(context, request.PeriodProductDataId);
    return reply;
}

// Moves one date of a held period product by the days (negative: earlier).
template <class Reply, class Request>
Reply ShiftPeriodProduct(RequestContext& context, const Request& request,
                         DateTime PlayerPeriodProductDataRecord::*date) {
    // The shift is checked before the date arithmetic, which is what keeps the result within the
    // calendar.
    if (!IsDayShift(request.AddDay))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    std::optional<PlayerPeriodProductDataRecord> product =
        PeriodProductOf(context, request.PeriodProductDataId);
    if (!product)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    (*product).*date = (*product).*date + std::chrono::days(request.AddDay);
    // Only the chosen date differs from what was stored; the product's other dates keep their
    // values.
    RecordStore<PlayerPeriodProductDataRecord>(context.Db()).Put(context.AccountId(), *product);
    Reply reply = Succeeded<Reply>();
    reply.PlayerPeriodProductDataRecord = product;
    return reply;
}

CheatReplyPackets::CheatPeriodProductExpiredDayResult HandleCheatPeriodProductExpiredDay(
    RequestContext& context, const CheatRequestPackets::CheatPeriodProductExpiredDay& request) {
    // Moving ExpiredAt to now or earlier makes the daily reward answer FailedExpired; moving it
    // later again reopens a product that is still held.
    return ShiftPeriodProduct<CheatReplyPackets::CheatPeriodProductExpiredDayResult>(
        context, request, &PlayerPeriodProductDataRecord::ExpiredAt);
}

// A negative shift makes past days' rewards due.
CheatReplyPackets::CheatPeriodProductRewardDayResult HandleCheatPeriodProductRewardDay(
    RequestContext& context, const CheatRequestPackets::CheatPeriodProductRewardDay& request) {
    // With the last claim today, AddDay -3 makes 3 days due, but DueDays still caps them at the
    // days the product has run: one started today pays 1. A date moved past today leaves nothing
    // due until the day after it.
    return ShiftPeriodProduct<CheatReplyPackets::CheatPeriodProductRewardDayResult>(
        context, request, &PlayerPeriodProductDataRecord::LastRewardAt);
}

// Gives the product that opens a normal or premium track, without touching the account's level;
// the levels must still be reached before their rewards can be claimed.
CheatReplyPackets::CheatAccountLevelProductResult HandleCheatAccountLevelProduct(
    RequestContext& context, const CheatRequestPackets::CheatAccountLevelProduct& request) {
    using Reply = CheatReplyPackets::CheatAccountLevelProductResult;
    if (context.Tables().AccountLevelProduct().GetByDataId(request.AccountLevelProductDataId) == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    RewardGrant::Grant(context, {{DataType::AccountLevelProduct, request.AccountLevelProductDataId, 1}});
    Reply reply = Succeeded<Reply>();
    // The grant's own result is not used; the held record is looked up by the product row's Id and
    // is what the reply carries.
    reply.PlayerAccountLevelProductDataRecord =
        RecordStore<PlayerAccountLevelProductDataRecord>(context.Db())
            .FindBy(context.AccountId(), &PlayerAccountLevelProductDataRecord::DataId,
                    request.AccountLevelProductDataId);
    return reply;
}

// Forgets the products held and the free track's claims.
CheatReplyPackets::CheatAccountLevelProductResetResult HandleCheatAccountLevelProductReset(
    RequestContext& context, const CheatRequestPackets::CheatAccountLevelProductReset&) {
    // The levels claimed on the normal and premium tracks are kept inside these records, so
    // removing them clears those claims too.
    RecordStore<PlayerAccountLevelProductDataRecord>(context.Db()).RemoveAll(context.AccountId());
    RecordStore<PlayerRewardFlagDataRecord> flags(context.Db());
    for (const PlayerRewardFlagDataRecord& flag : flags.All(context.AccountId())) {
        // Reward flags of other kinds share this store and must survive the reset, so only the
        // free track's are removed, one by one.
        if (flag.RewardFlagType == RewardFlagType::AccountLevelProductRewardFree)
            flags.Remove(context.AccountId(), flag.Id);
    }
    return Succeeded<CheatReplyPackets::CheatAccountLevelProductResetResult>();
}

}  // namespace

// These functions are visible only in this source, so each new cheat must be added here to be
// reachable.
void QuestCheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatQuestTypeValue);
    table.Add(&HandleCheatPeriodPointQuestDayAdd);
    table.Add(&HandleCheatPeriodPointQuestModule);
    table.Add(&HandleCheatPeriodPointQuestPoint);
    table.Add(&HandleCheatPeriodProduct);
    table.Add(&HandleCheatPeriodProductExpiredDay);
    table.Add(&HandleCheatPeriodProductRewardDay);
    table.Add(&HandleCheatAccountLevelProduct);
    table.Add(&HandleCheatAccountLevelProductReset);
}

}  // namespace tqv::server
