/*
 * Checks how a tick count is written as days, hours, minutes, seconds and fraction, with ten
 * million ticks to the second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "screens/common/TimeSpanText.h"

namespace tqv::test {
namespace {

using Ticks = DateTime::Duration;

TEST(TimeSpanText, TheDefaultFormShowsDaysAndTheFractionOnlyWhenThereAreAny) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},
        {3'238'059'369, "00:05:23.8059369"},
        {-900'000'000, "-00:01:30"},
        {(86'400LL + 7'200) * 10'000'000, "1.02:00:00"},
        {(3 * 86'400LL + 59) * 10'000'000 + 5'000'000, "3.00:00:59.5000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpanText::Default(Ticks(c.ticks)), c.text) << c.ticks;
    // The smallest 64-bit value has no positive counterpart, so its sign is checked apart from the
    // table.
    EXPECT_EQ(TimeSpanText::Default(Ticks(std::numeric_limits<std::int64_t>::min())).front(), '-');
}

}  // namespace
}  // namespace tqv::test
