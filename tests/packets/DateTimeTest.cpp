/*
 * Pins how DateTime reads and writes ISO 8601 text and how it converts to and from the system
 * clock. Expected instants are mostly built as an offset from midnight UTC on 1 May 2024, so text
 * and value reach the comparison by separate routes. The ends of the range, MinValue and MaxValue,
 * are tried in each direction.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "packets/DateTime.h"

namespace tqv {
namespace {

using namespace std::chrono_literals;
using std::chrono::year;

// Ticks are 100 ns long and count from 0001-01-01: the 719,162 days up to 1970-01-01, times
// 864,000,000,000 ticks a day, give this number.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Dereferences the result of FromUtc unchecked, which is fine for this fixed, valid date; the time
// of day defaults to midnight.
DateTime May1(DateTime::Duration timeOfDay = {}) {
    return *DateTime::FromUtc(year(2024) / 5 / 1, timeOfDay);
}

struct DateText {
    const char* text;
    DateTime expected;
};

class DateTimeParse : public testing::TestWithParam<DateText> {};

TEST_P(DateTimeParse, ReadsTheInstant) {
    const auto time = DateTime::ParseIso8601(GetParam().text);
    ASSERT_TRUE(time) << GetParam().text;
    // Compares tick counts, so a failure prints two numbers that can be subtracted.
    EXPECT_EQ(time->Ticks(), GetParam().expected.Ticks()) << GetParam().text;
}

// One to seven fraction digits are read, the seventh being a single tick. A text without a zone
// counts as UTC, and an offset is taken off to reach UTC: 22:05:09+09:00 is 13:05:09, and
// 23:35:09-13:30 on 30 April is 13:05:09 on 1 May.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeParse,
    testing::Values(DateText{"2024-05-01T13:05:09Z", May1(13h + 5min + 9s)},
                    DateText{"2024-05-01T13:05:09.1Z", May1(13h + 5min + 9s + 100ms)},
                    DateText{"2024-05-01T13:05:09.12Z", May1(13h + 5min + 9s + 120ms)},
                    DateText{"2024-05-01T13:05:09.123Z", May1(13h + 5min + 9s + 123ms)},
                    DateText{"2024-05-01T13:05:09.1234Z", May1(13h + 5min + 9s + 123400us)},
                    DateText{"2024-05-01T13:05:09.12345Z", May1(13h + 5min + 9s + 123450us)},
                    DateText{"2024-05-01T13:05:09.123456Z", May1(13h + 5min + 9s + 123456us)},
                    DateText{"2024-05-01T13:05:09.1234567Z",
                             May1(13h + 5min + 9s + 123456us + DateTime::Duration(7))},
                    DateText{"2024-05-01T13:05:09", May1(13h + 5min + 9s)},
                    DateText{"2024-05-01T13:05:09z", May1(13h + 5min + 9s)},
                    DateText{"2024-05-01T22:05:09+09:00", May1(13h + 5min + 9s)},
                    DateText{"2024-04-30T23:35:09-13:30", May1(13h + 5min + 9s)},
                    DateText{"0001-01-01T00:00:00Z", DateTime::MinValue()},
                    DateText{"1970-01-01T00:00:00Z", DateTime::FromTicks(kUnixEpochTicks)},
                    DateText{"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue()}));

// Some texts have a sound shape but no valid instant. 0001-01-01T00:00:00+00:01 falls a minute
// before the first date, and 9999-12-31T23:59:59-00:01 falls past the last one. The final text
// starts with a full-width digit, which must not pass for an ASCII 2.
TEST(DateTimeTest, RefusesWhatIsNotADateOfTheCalendar) {
    for (const char* text :
         {"", "2024-05-01", "2024-05-01 13:05:09Z", "2024-5-01T13:05:09Z", "2024-02-30T00:00:00Z",
          "2023-02-29T00:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T13:60:00Z", "2024-05-01T13:05:60Z",
          "2024-05-01T13:05:09.Z", "2024-05-01T13:05:09.12345678Z", "2024-05-01T13:05:09ZZ",
          "2024-05-01T13:05:09+0900", "2024-05-01T13:05:09+15:00", "0000-12-31T00:00:00Z",
          "0001-01-01T00:00:00+00:01", "9999-12-31T23:59:59-00:01", "２024-05-01T13:05:09Z"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
    }
    // The same day that is refused for 2023 is accepted in a leap year.
    EXPECT_TRUE(DateTime::ParseIso8601("2024-02-29T00:00:00Z"));
}

// Trailing zeros of the fraction are dropped, and with a zero fraction the point goes too: 500 ms
// is written .5, one tick .0000001.
TEST(DateTimeTest, WritesOnlyTheFractionDigitsItNeeds) {
    EXPECT_EQ(May1(13h + 5min + 9s).ToIso8601(), "2024-05-01T13:05:09Z");
    EXPECT_EQ(May1(13h + 5min + 9s + 500ms).ToIso8601(), "2024-05-01T13:05:09.5Z");
    EXPECT_EQ(May1(DateTime::Duration(1)).ToIso8601(), "2024-05-01T00:00:00.0000001Z");
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    // Whatever ToIso8601 writes, ParseIso8601 must read back to the same tick.
    for (const DateTime time : {May1(), May1(123456789us), DateTime::MaxValue(), DateTime::FromTicks(1)}) {
        EXPECT_EQ(DateTime::ParseIso8601(time.ToIso8601()), time) << time.ToIso8601();
    }
}

TEST(DateTimeTest, ConvertsToAndFromTheSystemClock) {
    const auto epoch = std::chrono::system_clock::time_point{};
    EXPECT_EQ(DateTime::FromSystemTime(epoch).Ticks(), kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromSystemTime(epoch + 1500ms).ToSystemTime(), epoch + 1500ms);
    // The earliest date lies before a nanosecond system clock can count; it clamps instead of overflowing.
    EXPECT_LT(DateTime::MinValue().ToSystemTime(), epoch - std::chrono::hours(24 * 365 * 200));
    // 36 hours after midnight on 1 May is noon on 2 May, so the sum has to carry into the date.
    EXPECT_EQ(May1() + 36h, *DateTime::FromUtc(year(2024) / 5 / 2, 12h));
    EXPECT_EQ(May1(1h) - May1(), DateTime::Duration(1h));
}

}  // namespace
}  // namespace tqv
