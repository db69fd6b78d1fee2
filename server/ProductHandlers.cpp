/*
 * Pays the rewards of account levels and the daily reward of period products. A request is checked
 * against its table row and against what the account holds, then the claim is recorded and the
 * reward group granted. Where a claim is recorded differs: the free track uses a reward flag, the
 * normal and premium tracks a list of levels in the held product, and the daily reward a date in
 * the held period product.
 */
#include "ProductHandlers.h"

#include <algorithm>
#include <chrono>

#include "AccountDay.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "QuestStore.h"
#include "RecordStore.h"
#include "RewardFlags.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardFreeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardNormalResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardPremiumResult.h"
#include "packets/ReplyPackets/PlayerPeriodProductDailyRewardResult.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardFree.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardNormal.h"
#include "packets/RequestPackets/PlayerAccountLevelRewardPremium.h"
#include "packets/RequestPackets/PlayerPeriodProductDailyReward.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv::server {
namespace {

// A request names the reward row of one account level (the row the free track's flag names):
// the level must be reached.
ReplyCode CheckLevel(const RequestContext& context, const AccountLevelProductRewardData* row) {
    // The null test is here so that handlers can pass a table lookup straight in. After Success
    // they use the row without testing it again.
    if (row == nullptr)
        return ReplyCode::FailedNoData;
    // The level is read from the account at the time of the claim, and reaching the row's level
    // exactly is enough.
    if (context.LoadAccount().level < row->Level)
        return ReplyCode::FailedMinLevel;
    return ReplyCode::Success;
}

ReplyPackets::PlayerAccountLevelRewardFreeResult HandlePlayerAccountLevelRewardFree(
    RequestContext& context, const RequestPackets::PlayerAccountLevelRewardFree& request) {
    using Reply = ReplyPackets::PlayerAccountLevelRewardFreeResult;
    const AccountLevelProductRewardData* row =
        context.Tables().AccountLevelProductReward().GetByDataId(request.AccountLevelProductDataId);
    if (const ReplyCode code = CheckLevel(context, row); code != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(code);
    // The free track needs no product, so its claim is a flag holding the row's Id. The type and
    // row Id must be the same here and in Claim below, or a claimed level would not be found as
    // held.
    if (RewardFlags::Held(context, RewardFlagType::AccountLevelProductRewardFree, "", row->Id))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    return RewardFlags::Claim<Reply>(context, RewardFlagType::AccountLevelProductRewardFree, row->Id, "",
                                     row->FreeRewardGroupId);
}

// The normal or premium track of a level: open when the account holds the product of that kind
// covering the level; each level is claimed once, and the product keeps the levels claimed.
template <class Reply>
Reply ProductTrack(RequestContext& context, int rewardDataId, AccountLevelProductType type) {
    // The product is found from the row's level and the track, not named by the request, so the
    // client cannot choose which product a claim is counted against.
    const DataManager& tables = context.Tables();
    const AccountLevelProductRewardData* row = tables.AccountLevelProductReward().GetByDataId(rewardDataId);
    if (const ReplyCode code = CheckLevel(context, row); code != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(code);
    const AccountLevelProductData* product = tables.AccountLevelProduct().GetByLevel(row->Level, type);
    if (product == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    RecordStore<PlayerAccountLevelProductDataRecord> products(context.Db());
    // The held record is found by the product row's Id. A product of the other kind does not open
    // this track, as GetByLevel was asked for the given type.
    std::optional<PlayerAccountLevelProductDataRecord> held =
        products.FindBy(context.AccountId(), &PlayerAccountLevelProductDataRecord::DataId, product->Id);
    if (!held)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // A reference into held, so the level added below is part of the record that is stored and
    // returned.
    std::vector<std::int32_t>& levels = held->RewardLevels;
    if (std::find(levels.begin(), levels.end(), row->Level) != levels.end())
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    // Levels are stored by number, not by reward row Id. The list is written before the grant, so
    // a write that throws gives no reward.
    levels.push_back(row->Level);
    products.Put(context.AccountId(), *held);
    // One reward row carries the groups of both tracks; a type other than Premium takes the normal
    // group.
    const int group =
        type == AccountLevelProductType::Premium ? row->PremiumRewardGroupId : row->NormalRewardGroupId;
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerAccountLevelProductDataRecord = held;
    reply.RewardDataRecords = RewardGrant::Grant(context, DropDraw::GroupItems(tables, group));
    return reply;
}

ReplyPackets::PlayerAccountLevelRewardNormalResult HandlePlayerAccountLevelRewardNormal(
    RequestContext& context, const RequestPackets::PlayerAccountLevelRewardNormal& request) {
    return ProductTrack<ReplyPackets::PlayerAccountLevelRewardNormalResult>(
        context, request.AccountLevelProductDataId, AccountLevelProductType::Normal);
}

ReplyPackets::PlayerAccountLevelRewardPremiumResult HandlePlayerAccountLevelRewardPremium(
    RequestContext& context, const RequestPackets::PlayerAccountLevelRewardPremium& request) {
    return ProductTrack<ReplyPackets::PlayerAccountLevelRewardPremiumResult>(
        context, request.AccountLevelProductDataId, AccountLevelProductType::Premium);
}

// The days whose reward is due: from the day of the last claim to today, never more than the
// days the product has run.
std::int64_t DueDays(const PlayerPeriodProductDataRecord& product, DateTime now) {
    // Both differences are in whole account days, so the hour of the last claim does not matter: a
    // claim late one day leaves one day due early the next.
    const std::int64_t today = AccountDay::DayOf(now);
    const std::int64_t due = today - AccountDay::DayOf(product.LastRewardAt);
    // The cap counts the start day as one. With a start on day 100 and today day 103 it is 4: a
    // last claim on day 101 gives 2 days, one on day 95 gives 4 rather than 8. A last claim later
    // than today gives 0. The inner max keeps the upper bound from falling below 0, which
    // std::clamp requires when the start lies in the future.
    return std::clamp<std::int64_t>(
        due, 0, std::max<std::int64_t>(0, today - AccountDay::DayOf(product.StartAt) + 1));
}

// The daily reward of a product in effect, for every day due since the last claim (as the client
// shows it), claimed at most once a day.
ReplyPackets::PlayerPeriodProductDailyRewardResult HandlePlayerPeriodProductDailyReward(
    RequestContext& context, const RequestPackets::PlayerPeriodProductDailyReward& request) {
    using Reply = ReplyPackets::PlayerPeriodProductDailyRewardResult;
    const PeriodProductData* row = context.Tables().PeriodProduct().GetByDataId(request.PeriodProductDataId);
    if (row == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    RecordStore<PlayerPeriodProductDataRecord> products(context.Db());
    std::optional<PlayerPeriodProductDataRecord> held =
        products.FindBy(context.AccountId(), &PlayerPeriodProductDataRecord::PeriodProductDataId, row->Id);
    if (!held)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // Expiry is tested before the due days, so days left unclaimed are not paid once the product
    // has run out.
    if (context.Now() >= held->ExpiredAt)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedExpired);
    const std::int64_t days = DueDays(*held, context.Now());
    // Zero due days means the reward was already claimed today, or the last claim is dated later.
    if (days <= 0)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedCoolTime);
    // Moving the date to now settles all due days at once and makes DueDays return 0 for the rest
    // of the day. It must come after the days are counted, or there would be none to pay.
    held->LastRewardAt = context.Now();
    products.Put(context.AccountId(), *held);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPeriodProductDataRecord = held;
    // The due days go into the group draw, so a player back after three days gets them in one
    // claim.
    reply.RewardDataRecords =
        RewardGrant::Grant(context, DropDraw::GroupItems(context.Tables(), row->DailyRewardGroupId, days));
    return reply;
}

}  // namespace

// The handlers are local to this source, so one left out here cannot be reached by a request.
void ProductHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerAccountLevelRewardFree);
    table.Add(&HandlePlayerAccountLevelRewardNormal);
    table.Add(&HandlePlayerAccountLevelRewardPremium);
    table.Add(&HandlePlayerPeriodProductDailyReward);
}

}  // namespace tqv::server
