/*
 * Sets a login-day milestone's covers from the player's attendance lists, then answers a tap with
 * a claim request or a tooltip of the milestone's reward group. Build stores the day count that
 * OnClickSlot uses to find the table row, so it has to run first. The tap goes by the enable cover
 * as Build left it and does not read the lists again.
 */
#include "screens/quest/AttendancePointSlot.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "platform/GameObject.h"
#include "screens/common/RewardTooltips.h"
#include "screens/quest/QuestRows.h"

namespace tqv {
namespace {

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void AttendancePointSlot::Build(int loginDayCount) {
    rewardPoint = loginDayCount;
    questrows::SetText(textPoint, std::to_string(loginDayCount));
    const MyPlayerAttendanceComponent& attendance = *MyPlayer::Instance().Attendance();
    const bool rewardable = Contains(attendance.GetRewardablePoints(), loginDayCount);
    const bool rewarded = Contains(attendance.GetRewardedPoints(), loginDayCount);
    questrows::Show(enable, rewardable);
    questrows::Show(disable, rewarded);
    questrows::Show(normal, !rewardable && !rewarded);
}

void AttendancePointSlot::OnClickSlot() {
    const DataManager* tables = DataManager::Instance();
    // A row can only come from a non-null table set, so after the return below tables is used
    // unchecked.
    const AttendancePointData* row = tables ? tables->AttendancePoint().GetByDays(rewardPoint) : nullptr;
    if (!row)
        return;
    if (enable && enable->ActiveSelf()) {
        RequestPackets::PlayerAttendancePointReward request;
        request.DataId = row->Id;
        ApiNetworkManager::Instance().SenderA().Send(std::move(request));
        return;
    }
    RewardTooltips::ShowBoxRewardTooltip(tables->Reward().GetAllByGroupId(row->RewardDataGroupId),
                                         transform().Position(), &transform());
}

}  // namespace tqv
