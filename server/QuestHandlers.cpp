/*
 * Answers claims of daily and weekly quests, of their point rewards and of achievement steps.
 * Daily and weekly claims share the templates Complete, TotalPoint and PointReward, with DailyKind
 * or WeeklyKind supplying the tables, fields and flag. Completing a quest hands out no items; it
 * only sets IsReward, and PointReward later compares the summed points of such quests with a
 * reward row's threshold. An achievement step instead grants its items at once. The claims test
 * the progress QuestCounter stored and do not start a new day themselves, so the daily and weekly
 * paths compare UntilAt with the request's time.
 */
#include "QuestHandlers.h"

#include "DropDraw.h"
#include "HandlerReplies.h"
#include "PeriodPointQuestHandlers.h"
#include "ProductHandlers.h"
#include "QuestCheatHandlers.h"
#include "QuestStore.h"
#include "RecordStore.h"
#include "RewardFlags.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestCompleteResult.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv::server {
namespace {

// What tells the daily and the weekly quests apart.
struct DailyKind {
    using Record = PlayerDailyQuestDataRecord;
    static constexpr RewardFlagType kFlag = RewardFlagType::DailyQuestPoint;
    static const DailyQuestDataManager& Quests(const DataManager& tables) { return tables.DailyQuest(); }
    static const DailyQuestRewardDataManager& Rewards(const DataManager& tables) {
        return tables.DailyQuestReward();
    }
    // Point is what one claimed quest yields and Threshold the total a reward asks for, although
    // both tables call the field DailyQuestPoint.
    static int Point(const DailyQuestData& row) { return row.DailyQuestPoint; }
    static int Threshold(const DailyQuestRewardData& row) { return row.DailyQuestPoint; }
    // The value is derived from the end of the current day, so a flag set yesterday does not match
    // today and the same reward row can be taken again.
    static std::string FlagValue(DateTime now) { return QuestStore::DailyFlagValue(now); }
};

// The templates use these members by name, so this struct must offer the same set as DailyKind.
struct WeeklyKind {
    using Record = PlayerWeeklyQuestDataRecord;
    static constexpr RewardFlagType kFlag = RewardFlagType::WeeklyQuestPoint;
    static const WeeklyQuestDataManager& Quests(const DataManager& tables) { return tables.WeeklyQuest(); }
    static const WeeklyQuestRewardDataManager& Rewards(const DataManager& tables) {
        return tables.WeeklyQuestReward();
    }
    static int Point(const WeeklyQuestData& row) { return row.WeeklyQuestPoint; }
    static int Threshold(const WeeklyQuestRewardData& row) { return row.WeeklyQuestPoint; }
    static std::string FlagValue(DateTime now) { return QuestStore::WeeklyFlagValue(now); }
};

// Marks a quest of the current period whose target is reached as claimed; its points then count
// toward the period's total.
template <class Kind>
ReplyCode Complete(RequestContext& context, std::int64_t questId) {
    RecordStore<typename Kind::Record> store(context.Db());
    // The lookup includes the account, so the id of another account's quest is answered as not
    // existing.
    std::optional<typename Kind::Record> quest = store.Find(context.AccountId(), questId);
    if (!quest)
        return ReplyCode::FailedNotExist;
    const auto* row = Kind::Quests(context.Tables()).GetByDataId(quest->DataId);
    if (row == nullptr)
        return ReplyCode::FailedNoData;
    // Tested before IsReward, so a quest claimed in a past period is reported as expired rather
    // than as already claimed.
    if (quest->UntilAt <= context.Now())
        return ReplyCode::FailedExpired;
    if (quest->IsReward)
        return ReplyCode::FailedAlreadyExist;
    // Reaching the target exactly is enough: with a target of 3, a value of 3 passes and 2 is
    // refused.
    if (quest->Value < row->Value)
        return ReplyCode::FailedNotEnoughCondition;
    // From here on QuestCounter skips the record, so its value stands still until the period's
    // quests are made afresh.
    quest->IsReward = true;
    store.Put(context.AccountId(), *quest);
    context.Progress().Add(*quest);
    return ReplyCode::Success;
}

// Sums the points from the quest records on each call instead of keeping a total. Three claimed
// quests of 20 points and one unclaimed give 60. Once the period's quests are renewed the sum
// starts again from 0, as the new records are unclaimed.
template <class Kind>
int TotalPoint(RequestContext& context) {
    int total = 0;
    for (const auto& quest : RecordStore<typename Kind::Record>(context.Db()).All(context.AccountId())) {
        const auto* row = Kind::Quests(context.Tables()).GetByDataId(quest.DataId);
        // The time test keeps out claimed quests of a past period that are still stored because no
        // new one has been started yet. A quest whose table row is gone adds nothing.
        if (row != nullptr && quest.IsReward && quest.UntilAt > context.Now())
            total += Kind::Point(*row);
    }
    return total;
}

// A point reward of the current period, once its total is reached; its flag marks it taken.
template <class Kind, class Reply>
Reply PointReward(RequestContext& context, int rewardDataId) {
    const auto* row = Kind::Rewards(context.Tables()).GetByDataId(rewardDataId);
    if (row == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    const std::string value = Kind::FlagValue(context.Now());
    // Asked before the points are summed, so a repeated claim is answered as already taken
    // whatever the total is.
    if (RewardFlags::Held(context, Kind::kFlag, value, row->Id))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    // Points are compared, not spent: a total of 60 opens both a reward at 20 and one at 60, each
    // claimed by its own request.
    if (TotalPoint<Kind>(context) < Kind::Threshold(*row))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    // Type, value and row id must be the ones Held was asked about, or a second claim would not
    // find the flag. The id comes before the value here, the reverse of Held.
    return RewardFlags::Claim<Reply>(context, Kind::kFlag, row->Id, value, row->RewardDataGroupId);
}

ReplyPackets::PlayerDailyQuestCompleteResult HandlePlayerDailyQuestComplete(
    RequestContext& context, const RequestPackets::PlayerDailyQuestComplete& request) {
    return HandlerReplies::WithCode<ReplyPackets::PlayerDailyQuestCompleteResult>(
        Complete<DailyKind>(context, request.DailyQuestId));
}

ReplyPackets::PlayerWeeklyQuestCompleteResult HandlePlayerWeeklyQuestComplete(
    RequestContext& context, const RequestPackets::PlayerWeeklyQuestComplete& request) {
    return HandlerReplies::WithCode<ReplyPackets::PlayerWeeklyQuestCompleteResult>(
        Complete<WeeklyKind>(context, request.WeeklyQuestId));
}

ReplyPackets::PlayerDailyQuestPointRewardResult HandlePlayerDailyQuestPointReward(
    RequestContext& context, const RequestPackets::PlayerDailyQuestPointReward& request) {
    // This id names a row of the reward table, unlike the quest claims, whose id is that of the
    // account's own record.
    return PointReward<DailyKind, ReplyPackets::PlayerDailyQuestPointRewardResult>(
        context, request.DailyQuestRewardDataId);
}

ReplyPackets::PlayerWeeklyQuestPointRewardResult HandlePlayerWeeklyQuestPointReward(
    RequestContext& context, const RequestPackets::PlayerWeeklyQuestPointReward& request) {
    return PointReward<WeeklyKind, ReplyPackets::PlayerWeeklyQuestPointRewardResult>(
        context, request.WeeklyQuestRewardDataId);
}

// Grants a reached step's rewards and moves the record on to the chain's next step, which keeps
// the progress counted so far; the last step stays claimed.
ReplyPackets::PlayerAchievementCompleteResult HandlePlayerAchievementComplete(
    RequestContext& context, const RequestPackets::PlayerAchievementComplete& request) {
    using Reply = ReplyPackets::PlayerAchievementCompleteResult;
    RecordStore<PlayerAchievementDataRecord> store(context.Db());
    // The id is the record's and stays the same along the whole chain; only its DataId moves from
    // step to step.
    std::optional<PlayerAchievementDataRecord> achievement =
        store.Find(context.AccountId(), request.AchievementId);
    if (!achievement)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    const AchievementDataManager& table = context.Tables().Achievement();
    const AchievementData* row = table.GetByDataId(achievement->DataId);
    if (row == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    // IsReward is set only when a step has no successor, so this refusal means the whole chain has
    // been claimed.
    if (achievement->IsReward)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    if (achievement->Value < row->Value)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    // One request moves the chain by one step. With targets 10 and 20 and a value of 25, the first
    // claim leaves the record at the second step, still at 25, and another request can claim that
    // at once. Value is deliberately left untouched, and row goes on pointing at the step being
    // claimed.
    if (const AchievementData* next = table.GetNext(*row))
        achievement->DataId = next->Id;
    else
        achievement->IsReward = true;
    // Stored before the items are granted, so whatever reads the record during the grant finds the
    // chain already moved on.
    store.Put(context.AccountId(), *achievement);
    context.Progress().Add(*achievement);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // Uses row, the claimed step, and not achievement->DataId, which may already name the next
    // step and would pay out its reward too early.
    reply.RewardDataRecords =
        RewardGrant::Grant(context, DropDraw::GroupItems(context.Tables(), row->RewardDataGroupId));
    return reply;
}

}  // namespace

// Each handler is added by its address alone, its signature naming the request and reply packets.
// A new claim handler needs its own line here to be reachable through the table.
void QuestHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerDailyQuestComplete);
    table.Add(&HandlePlayerWeeklyQuestComplete);
    table.Add(&HandlePlayerDailyQuestPointReward);
    table.Add(&HandlePlayerWeeklyQuestPointReward);
    table.Add(&HandlePlayerAchievementComplete);
    // These families are registered through this call, so whoever calls QuestHandlers::Register
    // should not register them a second time.
    PeriodPointQuestHandlers::Register(table);
    ProductHandlers::Register(table);
    QuestCheatHandlers::Register(table);
}

}  // namespace tqv::server
