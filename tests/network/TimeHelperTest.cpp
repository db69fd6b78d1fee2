/*
 * Checks that the two TimeHelper clocks read the installed wall clock plus one shared gap, which
 * SetServerTime derives from the server's time. The fixed clock moves only by Advance, so the
 * expected values are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "network/TimeHelper.h"
#include "packets/DateTime.h"
#include "platform/EngineLog.h"
#include "platform/WallClock.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

using namespace std::chrono;

TEST(TimeHelperTest, TheClocksFollowTheDeviceCorrectedByTheGapToTheServer) {
    const auto deviceUtc = sys_days(year(2024) / May / 1) + hours(12);
    auto clock = std::make_shared<platform::FixedWallClock>(deviceUtc, hours(9));
    const ScopedWallClock clockInstalled(clock);
    const DateTime device = DateTime::FromSystemTime(deviceUtc);
    // Holds only while the gap is zero, so it precedes the first SetServerTime.
    EXPECT_EQ(TimeHelper::UtcNow(), device);
    EXPECT_EQ(TimeHelper::Now(), device + hours(9));

    platform::LogCapture log;
    TimeHelper::SetServerTime(device + seconds(90));
    EXPECT_TRUE(log.Contains("SET SERVER TIME (GAP) : "));
    clock->Advance(seconds(10));
    EXPECT_EQ(TimeHelper::UtcNow(), device + seconds(100));
    EXPECT_EQ(TimeHelper::Now(), device + hours(9) + seconds(100));

    // UtcNow reads device + 100 s here, so the argument is device + 10 s, the device's own time.
    // The new gap is therefore zero and replaces the 90 s rather than adding to it.
    TimeHelper::SetServerTime(TimeHelper::UtcNow() - seconds(90));
    EXPECT_EQ(TimeHelper::UtcNow(), device + seconds(10));
}

}  // namespace
}  // namespace tqv::test
