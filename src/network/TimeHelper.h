#pragma once
// The device's clock corrected by a gap to the server's clock. The gap is 0 until SetServerTime;
// the game counts server time through ApiNetworkManager::ServerTime instead.
#include "packets/DateTime.h"

namespace tqv {

class TimeHelper {
public:
    // Keeps the gap between the server's time and the device's UTC clock.
    static void SetServerTime(DateTime time);
    // The device's local time plus the gap.
    static DateTime Now();
    // The device's UTC time plus the gap.
    static DateTime UtcNow();
    // Forgets the gap: the device's clock again.
    static void Reset() { gap_ = 0; }

private:
    static inline double gap_ = 0;  // milliseconds
};

}  // namespace tqv
