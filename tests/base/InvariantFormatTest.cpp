/*
 * Pins the exact text that the culture-independent formatters give for sizes, dates, clock times,
 * grouped numbers and minute spans. Each test is a list of inputs and expected strings, with the
 * edges of each range among them.
 */
#include "base/InvariantFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace tqv::test {
namespace {

struct FormatBytesCase {
    int64_t bytes;
    const char* text;
};

TEST(FormatBytesTest, SizesReadInTheLargestUnitBelowThemWithAtMostTwoDecimals) {
    // A unit is used only once the size exceeds it, so 1024 still reads in bytes and 1025 is the
    // first KB. By the same rule a single byte reads as 0. Rounding goes to two decimals with
    // trailing zeros dropped: 1152 / 1024 = 1.125 gives 1.13, and 2047 / 1024 gives 2.
    const FormatBytesCase cases[] = {
        {1536, "1.5 KB"},     {1024, "1024 Bytes"}, {1, "0 Bytes"},       {0, "0 Bytes"},
        {-5, "0 Bytes"},      {2, "2 Bytes"},       {1025, "1 KB"},       {1152, "1.13 KB"},
        {1530, "1.49 KB"},    {2047, "2 KB"},       {1048576, "1024 KB"}, {1500000, "1.43 MB"},
        {1073741825, "1 GB"}, {5368709120, "5 GB"},
    };
    for (const FormatBytesCase& c : cases)
        EXPECT_EQ(base::FormatBytes(c.bytes), c.text) << c.bytes;
}

TEST(FormatDateTimeTest, DatesAndClocksArePaddedAndFractionsTrimmedOnlyWhenAsked) {
    using namespace std::chrono;
    EXPECT_EQ(base::FormatDate(2024y / May / 1d), "2024-05-01");
    EXPECT_EQ(base::FormatDate(year(1) / January / 1d), "0001-01-01");
    EXPECT_EQ(base::FormatTimeOfDay(13h + 5min + 9s, false), "13:05");
    EXPECT_EQ(base::FormatTimeOfDay(13h + 5min + 9s, true), "13:05:09");
    EXPECT_EQ(base::FormatTimeOfDay(0s, true), "00:00:00");
    EXPECT_EQ(base::FormatSecondFraction(789, 3, false), ".789");
    // The second argument is the number of digits, so 7 in three digits is padded to .007. With
    // trimming on, trailing zeros go, and a zero fraction loses its point too.
    EXPECT_EQ(base::FormatSecondFraction(7, 3, false), ".007");
    EXPECT_EQ(base::FormatSecondFraction(0, 3, false), ".000");
    EXPECT_EQ(base::FormatSecondFraction(5000000, 7, true), ".5");
    EXPECT_EQ(base::FormatSecondFraction(1234500, 7, true), ".12345");
    EXPECT_EQ(base::FormatSecondFraction(0, 7, true), "");
}

TEST(FormatGroupedTest, WholeNumbersTakeAGroupSeparatorEveryThreeDigits) {
    // The smallest 64-bit value has no positive counterpart, so simply negating it before grouping
    // would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(base::FormatGrouped(value), text) << value;
}

TEST(FormatMinutesSecondsTest, SpansShowMinutesAndSecondsAndBadSpansReadZero) {
    // Minutes wrap at the hour: 3725 seconds are 62 minutes and 5 seconds and read 02:05.
    // Fractions are cut, not rounded, as 59.9 shows.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.9, "00:59"},
        {125, "02:05"},
        {3725, "02:05"},
        {-3, "00:00"},
        {std::nan(""), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(base::FormatMinutesSeconds(seconds), text) << seconds;
}

}  // namespace
}  // namespace tqv::test
