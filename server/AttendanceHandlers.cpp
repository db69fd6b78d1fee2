/*
 * Answers the two attendance claims: the reward of a day in the repeating cycle and that of a
 * milestone in a block of ten login days. Both turn the requested table row into an absolute login
 * day, refuse a day the account has not reached, and check the reward flag of that day before
 * granting. The login count is only read here, from the account.
 */
#include "AttendanceHandlers.h"

#include <optional>

#include "HandlerReplies.h"
#include "MetaRewards.h"
#include "RewardFlags.h"
#include "packets/ReplyPackets/PlayerAttendancePointRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendanceRewardResult.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "shared/RewardFlagValueHelper.h"

namespace tqv::server {
namespace {

constexpr int kPointBlockDays = 10;

// The login day that a position of the attendance cycle stands for in the current cycle.
int CycleDay(int loginDays, int cycleDays, int position) {
    // The last day of a cycle has remainder 0 but counts as position cycleDays, not as the start
    // of the next cycle. With 7 days and 9 logins, inCycle is 2 and the cycle began on day 8, so
    // position 1 gives day 8 and position 3 gives day 10. With 14 logins inCycle becomes 7 and
    // position 1 still gives day 8.
    int inCycle = loginDays % cycleDays;
    if (inCycle == 0) {
        inCycle = cycleDays;
    }
    return loginDays + 1 - inCycle + position - 1;
}

// Grants the reward group, stores the flag that marks it taken and fills the reply.
template <class Reply>
Reply Claim(RequestContext& context, RewardFlagType type, int dataId, const std::string& value,
            int rewardGroupId) {
    Reply reply = RewardFlags::Claim<Reply>(context, type, dataId, value, rewardGroupId);
    MetaRewards::GrantUnlocks(context);
    return reply;
}

ReplyPackets::PlayerAttendanceRewardResult HandlePlayerAttendanceReward(
    RequestContext& context, const RequestPackets::PlayerAttendanceReward& request) {
    using Reply = ReplyPackets::PlayerAttendanceRewardResult;
    const AttendanceRewardDataManager& table = context.Tables().AttendanceReward();
    const AttendanceRewardData* row = table.GetByDataId(request.DataId);
    const int cycleDays = table.GetMaxDays();
    // A cycle length of 0 has to be refused here, because CycleDay divides by it.
    if (row == nullptr || cycleDays <= 0 || row->Day < 1 || row->Day > cycleDays) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    const AccountRecord account = context.LoadAccount();
    // Earlier days of the current cycle can still be claimed late. Once the next cycle begins, the
    // same row stands for a later day, so an unclaimed reward of the old cycle is out of reach.
    const int day = CycleDay(account.loginDays, cycleDays, row->Day);
    // Days before the first login are not attendance, whatever the cycle arithmetic gives.
    if (day < 1 || day > account.loginDays) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    const std::string value = RewardFlagValueHelper::GetAttendanceRewardValue(day);
    if (RewardFlags::Held(context, RewardFlagType::Attendance, value)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    }
    return Claim<Reply>(context, RewardFlagType::Attendance, row->Id, value, row->RewardDataGroupId);
}

ReplyPackets::PlayerAttendancePointRewardResult HandlePlayerAttendancePointReward(
    RequestContext& context, const RequestPackets::PlayerAttendancePointReward& request) {
    using Reply = ReplyPackets::PlayerAttendancePointRewardResult;
    const AttendancePointDataManager& table = context.Tables().AttendancePoint();
    const AttendancePointData* row = table.GetByDataId(request.DataId);
    if (row == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    const AccountRecord account = context.LoadAccount();
    // The milestone of the current block of ten days that this row rewards.
    const int blockStart = (account.loginDays - 1) / kPointBlockDays * kPointBlockDays;
    std::optional<int> reachedDay;
    // The row is matched by asking the table for each day of the block and comparing ids, and the
    // first match counts. With 13 logins a row that matches day 15 is found, but refused below
    // because 15 is not reached yet.
    for (int day = blockStart + 1; day <= blockStart + kPointBlockDays; ++day) {
        const AttendancePointData* dayRow = table.GetByDays(day);
        if (dayRow != nullptr && dayRow->Id == row->Id) {
            reachedDay = day;
            break;
        }
    }
    if (!reachedDay || *reachedDay < 1 || *reachedDay > account.loginDays) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughCondition);
    }
    const std::string value = RewardFlagValueHelper::GetAttendancePointValue(*reachedDay);
    if (RewardFlags::Held(context, RewardFlagType::AttendancePoint, value)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedAlreadyExist);
    }
    return Claim<Reply>(context, RewardFlagType::AttendancePoint, row->Id, value, row->RewardDataGroupId);
}

}  // namespace

void AttendanceHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerAttendanceReward);
    table.Add(&HandlePlayerAttendancePointReward);
}

}  // namespace tqv::server
