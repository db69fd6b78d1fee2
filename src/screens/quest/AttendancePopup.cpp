/*
 * Fills the attendance popup from the player's data on opening and again at each Refresh, passing
 * login-day counts to the milestone slots and day numbers to the day slots.
 */
#include "screens/quest/AttendancePopup.h"

#include <algorithm>

#include "account/MyPlayer.h"
#include "framework/LocalizeManager.h"
#include "screens/quest/AttendancePointSlot.h"
#include "screens/quest/AttendanceSlot.h"
#include "screens/quest/QuestRows.h"

namespace tqv {

void AttendancePopup::OnOpen() {
    UIBase::OnOpen();
    Refresh();
}

// Milestone slots beyond the block's milestones keep what they showed.
void AttendancePopup::Refresh() {
    const MyPlayer& player = MyPlayer::Instance();
    questrows::SetText(
        textMyPoint, LocalizeManager::Instance().GetText("AttendancePointText", player.Spec()->LoginDays()));
    const auto points = player.Attendance()->GetAllRewardPoints();
    // The smaller count keeps both indexes in range: 3 points and 5 slots build slots 0 to 2.
    const std::size_t milestones = std::min(points.size(), attendancePointSlots.size());
    for (std::size_t i = 0; i < milestones; ++i)
        if (attendancePointSlots[i])
            attendancePointSlots[i]->Build(points[i]);
    // Days count from 1, so slot 0 is day 1 and slot 27 is day 28.
    for (std::size_t i = 0; i < attendanceSlots.size(); ++i)
        if (attendanceSlots[i])
            attendanceSlots[i]->Build(static_cast<int>(i) + 1);
}

void AttendancePopup::OnClickClose() {
    Close();
}

}  // namespace tqv
