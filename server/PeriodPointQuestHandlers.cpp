/*
 * Opens the period quest for an account and pays out its module and point rewards. Opening stores
 * a quest record and one module record for each module row of the quest's group. A claim then
 * starts from the requested reward row, goes through its group to the quest row, and from there to
 * the account's quest. Claiming a module marks it and raises the quest's points; a point reward
 * compares those points with its threshold without spending them. The handlers make their refusals
 * before their first write, so a refused request leaves the quest records as they were.
 */
#include "PeriodPointQuestHandlers.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "AccountDay.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "PlayerFlagStore.h"
#include "QuestStore.h"
#include "RecordStore.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PeriodPointQuestModuleRewardResult.h"
#include "packets/ReplyPackets/PeriodPointQuestPointRewardResult.h"
#include "packets/ReplyPackets/PlayerPeriodPointQuestOpenResult.h"
#include "packets/RequestPackets/PeriodPointQuestModuleReward.h"
#include "packets/RequestPackets/PeriodPointQuestPointReward.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"

namespace tqv::server {
namespace {

using QuestStoreOf = RecordStore<PlayerPeriodPointQuestDataRecord>;
using ModuleStore = RecordStore<PlayerPeriodPointQuestModuleDataRecord>;

// The content's flag as the account holds it; none while the content is not open.
std::optional<PlayerFlagDataRecord> UnlockFlag(const RequestContext& context, ContentType content) {
    // The flag is looked up by the text EnumName gives for the content, so renaming a ContentType
    // member would cut it off from flags already stored.
    return PlayerFlagStore(context.Db())
        .Find(context.AccountId(), PlayerFlagType::ContentUnlock, std::string(EnumName(content)));
}

// The account's quest of the period group a reward row belongs to, into quest; FailedNoData for an
// unknown row or group, FailedNotExist when the account has not opened that quest.
template <class Row>
ReplyCode OpenedQuestOf(RequestContext& context, const Row* row,
                        std::optional<PlayerPeriodPointQuestDataRecord>& quest) {
    // A null row is accepted here, so callers can pass a table lookup unchecked. After Success
    // both the row and quest are set, and the callers dereference them without another test.
    const PeriodPointQuestData* questRow =
        row ? context.Tables().PeriodPointQuest().GetByGroupId(row->PeriodPointQuestGroupId) : nullptr;
    if (questRow == nullptr)
        return ReplyCode::FailedNoData;
    quest = PeriodPointQuestHandlers::QuestOf(context, questRow->Id);
    return quest ? ReplyCode::Success : ReplyCode::FailedNotExist;
}

// The period runs over the days its modules open on and then its buffer days, from today's start.
DateTime PeriodEnd(const DataManager& tables, const PeriodPointQuestData& row, DateTime start) {
    // Starting at 1 gives a group without modules a period of at least one day.
    int lastDay = 1;
    for (const PeriodPointQuestModuleData* module :
         tables.PeriodPointQuestModule().GetAllByGroupId(row.GroupId))
        lastDay = std::max(lastDay, module->Day);
    // A negative BufferDays counts as 0. With modules up to day 7 and 3 buffer days, a quest
    // started on the 1st ends at the start of the 11th: days 1 to 7 open modules, and days 8 to 10
    // are left for claiming.
    return start + std::chrono::days(lastDay + std::max(0, row.BufferDays));
}

// A module starts with what the account has already done today: its login, its level.
std::int64_t StartValue(const PeriodPointQuestModuleData& module, const AccountRecord& account) {
    // Types other than the two below start at 0, and the result is capped at the module's goal. At
    // account level 12, a level module with QuestValue 10 starts at 10 and can be claimed as soon
    // as its day opens.
    std::int64_t value = 0;
    if (module.QuestType == QuestType::Login)
        value = 1;
    else if (module.QuestType == QuestType::AccountLevel)
        value = account.level;
    return std::min(value, module.QuestValue);
}

// The checks run from the request's type through the table row and the unlock flag to a quest
// already held. The unlock flag is kept after its check because it is sent again at the end.
ReplyPackets::PlayerPeriodPointQuestOpenResult HandlePlayerPeriodPointQuestOpen(
    RequestContext& context, const RequestPackets::PlayerPeriodPointQuestOpen& request) {
    using Reply = ReplyPackets::PlayerPeriodPointQuestOpenResult;
    if (request.Type != PeriodPointQuestType::NewbieWeekly)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalidType);
    const PeriodPointQuestData* row = context.Tables().PeriodPointQuest().GetByType(request.Type);
    if (row == nullptr)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    const std::optional<PlayerFlagDataRecord> unlocked = UnlockFlag(context, ContentType::NewbieWeeklyQuest);
    if (!unlocked)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    if (PeriodPointQuestHandlers::QuestOf(context, row->Id))
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);

    const DateTime now = context.Now();
    PlayerPeriodPointQuestDataRecord quest;
    quest.DataId = row->Id;
    // The time of day is dropped, so opening late in the day does not push the end of the period
    // back by those hours.
    quest.StartAt = now.Date();
    quest.EndAt = PeriodEnd(context.Tables(), *row, quest.StartAt);
    // The quest is stored before its modules because each of them is tied to it through quest.Id.
    QuestStoreOf(context.Db()).Insert(context.AccountId(), quest);

    const AccountRecord account = context.LoadAccount();
    ModuleStore modules(context.Db());
    for (const PeriodPointQuestModuleData* data :
         context.Tables().PeriodPointQuestModule().GetAllByGroupId(row->GroupId)) {
        PlayerPeriodPointQuestModuleDataRecord module;
        module.DataId = data->Id;
        module.PlayerPeriodQuestId = quest.Id;
        module.Value = StartValue(*data, account);
        // The insert comes before the progress entry: ProgressRecords replaces an entry with an
        // equal Id, so modules added without Ids of their own would overwrite one another.
        modules.Insert(context.AccountId(), module);
        context.Progress().Add(module);
    }
    // The client announces the content once the quest has come.
    context.Progress().Add(*unlocked);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPeriodPointQuestDataRecord = quest;
    return reply;
}

// Counts from 1, by account days rather than by 24 hour spans. On the day the quest starts the
// result is 1, and two days later it is 3, which opens modules with Day 3 or less.
int OpenDay(const PlayerPeriodPointQuestDataRecord& quest, DateTime now) {
    return static_cast<int>(AccountDay::DayOf(now) - AccountDay::DayOf(quest.StartAt)) + 1;
}

// The sum is made in 64 bits and then clamped, so it cannot wrap: 2147483600 plus 100 gives
// 2147483647. A negative add stops at 0.
std::int32_t AddPoints(std::int32_t point, int add) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{point} + add, 0, std::numeric_limits<std::int32_t>::max()));
}

// Pays a finished module once and adds its points to the quest. The module must have been stored
// when the quest was opened; a module row with no such record gives FailedNotExist.
ReplyPackets::PeriodPointQuestModuleRewardResult HandlePeriodPointQuestModuleReward(
    RequestContext& context, const RequestPackets::PeriodPointQuestModuleReward& request) {
    using Reply = ReplyPackets::PeriodPointQuestModuleRewardResult;
    const DataManager& tables = context.Tables();
    const PeriodPointQuestModuleData* row =
        tables.PeriodPointQuestModule().GetByDataId(request.PeriodQuestPointRewardDataId);
    std::optional<PlayerPeriodPointQuestDataRecord> quest;
    if (const ReplyCode code = OpenedQuestOf(context, row, quest); code != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(code);
    ModuleStore modules(context.Db());
    // Matching the quest's Id as well as the row's keeps the claim to the module that belongs to
    // this quest.
    std::optional<PlayerPeriodPointQuestModuleDataRecord> module =
        modules.FindIf(context.AccountId(), [&](const PlayerPeriodPointQuestModuleDataRecord& held) {
            return held.DataId == row->Id && held.PlayerPeriodQuestId == quest->Id;
        });
    if (!module)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    // EndAt itself is already outside the period, so a claim at that exact moment is refused.
    if (context.Now() >= quest->EndAt)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedExpired);
    // Progress does not open a module early: one with Day 3 stays closed on day 2 even if its
    // value has reached the goal.
    if (OpenDay(*quest, context.Now()) < row->Day)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotUnlockContent);
    if (module->IsReward)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    if (module->Value < row->QuestValue)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);

    // The claim mark is written before the reward is granted, so if this write throws, nothing is
    // given. The changed module reaches the client through the progress records, while the quest
    // goes in the reply's own field.
    module->IsReward = true;
    modules.Put(context.AccountId(), *module);
    context.Progress().Add(*module);
    quest->Point = AddPoints(quest->Point, row->RewardPoint);
    QuestStoreOf(context.Db()).Put(context.AccountId(), *quest);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPeriodPointQuestDataRecord = quest;
    reply.RewardDataRecords = RewardGrant::Grant(context, DropDraw::GroupItems(tables, row->RewardGroupId));
    return reply;
}

// Pays one point threshold. There is no separate record for the claim: the row's Id in the quest's
// PointRewardDataIds is what marks it as taken.
ReplyPackets::PeriodPointQuestPointRewardResult HandlePeriodPointQuestPointReward(
    RequestContext& context, const RequestPackets::PeriodPointQuestPointReward& request) {
    using Reply = ReplyPackets::PeriodPointQuestPointRewardResult;
    const DataManager& tables = context.Tables();
    const PeriodPointQuestPointRewardData* row =
        tables.PeriodPointQuestPointReward().GetByDataId(request.PeriodPointQuestPointRewardDataId);
    std::optional<PlayerPeriodPointQuestDataRecord> quest;
    if (const ReplyCode code = OpenedQuestOf(context, row, quest); code != ReplyCode::Success)
        return HandlerReplies::Refused<Reply>(code);
    if (context.Now() >= quest->EndAt)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedExpired);
    // This is a reference into the quest, so the push_back below changes the very record that is
    // stored and sent back.
    std::vector<std::int32_t>& taken = quest->PointRewardDataIds;
    if (std::find(taken.begin(), taken.end(), row->Id) != taken.end())
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    // Points are a running total and are not spent here. With 50 points, rewards at 20 and 50 can
    // both be claimed, in either order.
    if (quest->Point < row->RewardPoint)
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);

    taken.push_back(row->Id);
    QuestStoreOf(context.Db()).Put(context.AccountId(), *quest);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPeriodPointQuestDataRecord = quest;
    reply.RewardDataRecords =
        RewardGrant::Grant(context, DropDraw::GroupItems(tables, row->RewardDataGroupId));
    return reply;
}

}  // namespace

// Looks up by the quest row's Id, not the stored record's own Id. The cheat handlers use it too.
std::optional<PlayerPeriodPointQuestDataRecord> PeriodPointQuestHandlers::QuestOf(RequestContext& context,
                                                                                  int questDataId) {
    return QuestStoreOf(context.Db())
        .FindBy(context.AccountId(), &PlayerPeriodPointQuestDataRecord::DataId, questDataId);
}

// The handlers have internal linkage, so a new one takes effect only when it is added here.
void PeriodPointQuestHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerPeriodPointQuestOpen);
    table.Add(&HandlePeriodPointQuestModuleReward);
    table.Add(&HandlePeriodPointQuestPointReward);
}

}  // namespace tqv::server
