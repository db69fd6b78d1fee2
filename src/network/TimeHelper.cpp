/*
 * Gives the current time as the server sees it, by adding a stored gap to the device clock.
 * SetServerTime measures the gap in milliseconds, and both readers apply it to a fresh device
 * reading.
 */
#include "network/TimeHelper.h"

#include <chrono>
#include <cmath>
#include <string>

#include "base/ResetRegistry.h"
#include "platform/EngineLog.h"
#include "platform/WallClock.h"

namespace tqv {
namespace {

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::TimeHelper", &TimeHelper::Reset};

DateTime DeviceUtcNow() {
    return DateTime::FromSystemTime(platform::WallClock::Current().UtcNow());
}

DateTime WithGap(DateTime time, double gapMilliseconds) {
    return time + std::chrono::duration_cast<DateTime::Duration>(
                      std::chrono::duration<double, std::milli>(gapMilliseconds));
}

}  // namespace

void TimeHelper::SetServerTime(DateTime time) {
    // The time must be UTC, like the device time it is compared with. Server 12:00:05 against
    // device 12:00:00 gives 5000; a device running ahead gives a negative gap.
    gap_ = std::chrono::duration<double, std::milli>(time - DeviceUtcNow()).count();
    const DateTime local = time + platform::WallClock::Current().LocalOffset();
    platform::EngineLog::Info("SET SERVER TIME (GAP) : " + local.ToIso8601() + " (" + std::to_string(gap_) +
                              ")");
}

DateTime TimeHelper::Now() {
    return WithGap(DeviceUtcNow() + platform::WallClock::Current().LocalOffset(), gap_);
}

DateTime TimeHelper::UtcNow() {
    return WithGap(DeviceUtcNow(), gap_);
}

}  // namespace tqv
