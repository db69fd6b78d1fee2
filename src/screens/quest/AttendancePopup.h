#pragma once
// The login-day rewards: one slot per day of the attendance cycle, and the milestones of the
// current block of ten login days. The claims' replies, and a change of the login days, refresh it
// while it is open.
#include <vector>

#include "account/links/IAttendancePopup.h"
#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class AttendancePointSlot;
class AttendanceSlot;

class AttendancePopup : public UIBase, public IAttendancePopup {
public:
    // Set in the template.
    platform::Text* textMyPoint = nullptr;
    platform::Text* textRefreshInfo = nullptr;
    std::vector<AttendancePointSlot*> attendancePointSlots;
    std::vector<AttendanceSlot*> attendanceSlots;

    // IAttendancePopup
    void Refresh() override;

    void OnClickClose();

    void OnOpen() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
