#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Attendance: the reward of each login day of the cycle and of the login-day milestones, each
// taken once and kept as a reward flag.
class AttendanceHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
