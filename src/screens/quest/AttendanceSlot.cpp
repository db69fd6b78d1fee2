/*
 * Binds a day slot to its reward table row, draws the row's rewards under the anchors and sets the
 * covers from the player's claimable and claimed days. Build keeps the row in
 * attendanceRewardData, which BuildRewards and OnClickSlot read, so that pointer has to be set
 * before BuildRewards runs. A tap sends the claim and changes nothing on the slot itself.
 */
#include "screens/quest/AttendanceSlot.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "screens/quest/QuestRows.h"

namespace tqv {
namespace {

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Account exp is not among these types, so its anchor stays hidden although questrows::ShowReward
// could draw it.
bool ShownInCurrencySlot(DataType type) {
    return type == DataType::PatrolGold || type == DataType::ValuableDrop || type == DataType::Currency;
}

}  // namespace

void AttendanceSlot::Build(int day) {
    const DataManager* tables = DataManager::Instance();
    attendanceRewardData = tables ? tables->AttendanceReward().GetDataByDay(day) : nullptr;
    if (!attendanceRewardData) {
        Log::Error("AttendanceSlot: no AttendanceRewardData of day", day);
        gameObject().SetActive(false);
        return;
    }
    // An earlier Build without a row may have hidden the slot.
    gameObject().SetActive(true);
    questrows::SetText(textDay, std::to_string(attendanceRewardData->Day));
    const int rewards = BuildRewards();
    // The slot is reused on refresh, so the marks of the last Build are cleared before the lists
    // are read.
    questrows::Show(enable, false);
    questrows::Show(disable, false);
    questrows::Show(btnGet, false);
    for (platform::GameObject* cover : disableSlot)
        questrows::Show(cover, false);
    const MyPlayerAttendanceComponent& attendance = *MyPlayer::Instance().Attendance();
    if (Contains(attendance.GetRewardableDays(), attendanceRewardData->Day)) {
        questrows::Show(enable, true);
        questrows::Show(btnGet, true);
    }
    if (Contains(attendance.GetRewardedDays(), attendanceRewardData->Day)) {
        questrows::Show(disable, true);
        // The minimum keeps the index inside disableSlot: 3 reward rows with 2 covers show 2.
        const int covers = std::min(rewards, static_cast<int>(disableSlot.size()));
        for (int i = 0; i < covers; ++i)
            questrows::Show(disableSlot[i], true);
    }
}

int AttendanceSlot::BuildRewards() {
    const auto rows =
        DataManager::Instance()->Reward().GetAllByGroupId(attendanceRewardData->RewardDataGroupId);
    for (platform::Transform* anchor : singlePlayCurrencySlot)
        questrows::Show(anchor ? &anchor->gameObject() : nullptr, false);
    const std::size_t shown = std::min(rows.size(), singlePlayCurrencySlot.size());
    for (std::size_t i = 0; i < shown; ++i) {
        // A skipped row still uses up its index: if row 0 is skipped, row 1 is drawn at anchor 1
        // and anchor 0 stays hidden.
        if (!ShownInCurrencySlot(rows[i]->DataType))
            continue;
        SinglePlayCurrencySlot* slot = questrows::PlacedCurrencySlot(singlePlayCurrencySlot[i]);
        if (!slot || !questrows::ShowReward(*slot, *rows[i]))
            continue;
        slot->ActiveTooltip(tooltipContainer);
        singlePlayCurrencySlot[i]->gameObject().SetActive(true);
    }
    return static_cast<int>(rows.size());
}

void AttendanceSlot::OnClickSlot() {
    // The enable cover stands for claimable here, since Build shows it just for days in the
    // rewardable list.
    if (!attendanceRewardData || !enable || !enable->ActiveSelf())
        return;
    RequestPackets::PlayerAttendanceReward request;
    request.DataId = attendanceRewardData->Id;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
