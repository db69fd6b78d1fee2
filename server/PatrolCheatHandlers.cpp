/*
 * Changes the stored patrol directly for two developer commands. Both take the current patrol from
 * PatrolStore, edit it, save it and return the edited record. Going through Current matters,
 * because Save stamps the record with today and the counts must already be today's.
 */
#include "PatrolCheatHandlers.h"

#include <chrono>

#include "HandlerReplies.h"
#include "PatrolStore.h"
#include "packets/CheatReplyPackets/CheatImmediatelyPatrolResetResult.h"
#include "packets/CheatReplyPackets/CheatPatrolTimeResult.h"
#include "packets/CheatRequestPackets/CheatImmediatelyPatrolReset.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"

namespace tqv::server {
namespace {

// A year: more than any patrol cap, and far from the date range's ends.
constexpr std::int64_t kMaxPatrolCheatMinutes = 366LL * 24 * 60;

// The patrol's last collection and check move back by the time, as if it had passed.
CheatReplyPackets::CheatPatrolTimeResult HandleCheatPatrolTime(
    RequestContext& context, const CheatRequestPackets::CheatPatrolTime& request) {
    using Reply = CheatReplyPackets::CheatPatrolTimeResult;
    // Widened to 64 bits before multiplying, so large hours cannot overflow; 2 hours and 30
    // minutes make 150.
    const std::int64_t minutes = static_cast<std::int64_t>(request.Hours) * 60 + request.Minutes;
    // The signs are checked separately, since 1 hour and -30 minutes would otherwise pass as 30.
    if (request.Hours < 0 || request.Minutes < 0 || minutes > kMaxPatrolCheatMinutes) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    PlayerPatrolDataRecord patrol = PatrolStore::Current(context, context.LoadAccount());
    // Moving the last collection back makes more time accrue, though Accrued still caps it at the
    // maximum reward hours.
    patrol.LastRewardAt = patrol.LastRewardAt - std::chrono::minutes(minutes);
    patrol.LastCheckAt = patrol.LastCheckAt - std::chrono::minutes(minutes);
    PatrolStore::Save(context, patrol);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPatrolDataRecord = patrol;
    return reply;
}

CheatReplyPackets::CheatImmediatelyPatrolResetResult HandleCheatImmediatelyPatrolReset(
    RequestContext& context, const CheatRequestPackets::CheatImmediatelyPatrolReset&) {
    PlayerPatrolDataRecord patrol = PatrolStore::Current(context, context.LoadAccount());
    // Only the two daily counts are cleared; the accrued time stays untouched.
    patrol.ImmediatelyRewardCount = 0;
    patrol.ImmediatelyRewardByAdCount = 0;
    PatrolStore::Save(context, patrol);
    CheatReplyPackets::CheatImmediatelyPatrolResetResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerPatrolDataRecord = patrol;
    return reply;
}

}  // namespace

void PatrolCheatHandlers::Register(HandlerTable& table) {
    table.Add(&HandleCheatPatrolTime);
    table.Add(&HandleCheatImmediatelyPatrolReset);
}

}  // namespace tqv::server
