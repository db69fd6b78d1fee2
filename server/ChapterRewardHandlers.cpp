/*
 * Answers the request to take one first-clear goal of a chapter. The handler checks the request
 * against the tables, then against the stored run, then against the goals already taken, and each
 * failed check returns its own refusal code. All of these checks come before the first write, so a
 * refused request leaves rewards and claims as they were.
 */
#include "ChapterRewardHandlers.h"

#include <algorithm>

#include "ChapterRewardStore.h"
#include "ClearFieldStore.h"
#include "DropDraw.h"
#include "HandlerReplies.h"
#include "MetaRewards.h"
#include "RewardGrant.h"
#include "packets/ReplyPackets/PlayerChapterFirstRewardResult.h"
#include "packets/RequestPackets/PlayerChapterFirstReward.h"

namespace tqv::server {
namespace {

// A goal is reached by surviving its seconds in the chapter (the best time) or by clearing it.
bool Reached(const ChapterFirstRewardData& goal, const PlayerClearFieldDataRecord& field) {
    // BestMinutes is in minutes and the goal in seconds: a best time of 2.5 gives 150, which
    // reaches a goal of 150 but not one of 151.
    if (goal.ChapterFirstRewardType == ChapterFirstRewardType::EventTimeSecond) {
        return static_cast<double>(field.BestMinutes) * 60 >= goal.RewardValue;
    }
    return field.IsClear;
}

ReplyPackets::PlayerChapterFirstRewardResult HandlePlayerChapterFirstReward(
    RequestContext& context, const RequestPackets::PlayerChapterFirstReward& request) {
    using Reply = ReplyPackets::PlayerChapterFirstRewardResult;
    const DataManager& tables = context.Tables();
    const ChapterData* chapter = tables.Chapter().GetByDataId(request.Chapter);
    const ChapterFirstRewardData* goal =
        tables.ChapterFirstReward().GetByDataId(request.ChapterFirstRewardDataId);
    // The group comparison keeps a goal of one chapter from being claimed with the progress of
    // another.
    if (chapter == nullptr || goal == nullptr || goal->GroupId != chapter->ChapterFirstRewardGroupId) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    std::optional<PlayerClearFieldDataRecord> field =
        ClearFieldStore(context.Db()).Find(context.AccountId(), chapter->Id);
    if (!field || !Reached(*goal, *field)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    ChapterRewardStore claims(context.Db());
    const std::vector<std::int32_t> taken = claims.Taken(context.AccountId(), chapter->Id);
    if (std::ranges::find(taken, goal->Id) != taken.end()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    }
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.RewardDataRecords = RewardGrant::Grant(context, DropDraw::GroupItems(tables, goal->RewardGroupId));
    MetaRewards::GrantUnlocks(context);
    claims.Add(context.AccountId(), chapter->Id, goal->Id);
    // Fill reads the stored claims again, so it has to follow Add for the reply to list the goal
    // just taken.
    claims.Fill(context.AccountId(), *field);
    reply.PlayerClearFieldDataRecord = *field;
    return reply;
}

}  // namespace

void ChapterRewardHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerChapterFirstReward);
}

}  // namespace tqv::server
