#include "base/InvariantFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tqv::test {
namespace {

struct FormatBytesCase {
    int64_t bytes;
    const char* text;
};

TEST(FormatBytesTest, SizesReadInTheLargestUnitBelowThemWithAtMostTwoDecimals) {
    const FormatBytesCase cases[] = {
        {1536, "1.5 KB"},     {1024, "1024 Bytes"}, {1, "0 Bytes"},       {0, "0 Bytes"},
        {-5, "0 Bytes"},      {2, "2 Bytes"},       {1025, "1 KB"},       {1152, "1.13 KB"},
        {1530, "1.49 KB"},    {2047, "2 KB"},       {1048576, "1024 KB"}, {1500000, "1.43 MB"},
        {1073741825, "1 GB"}, {5368709120, "5 GB"},
    };
    for (const FormatBytesCase& c : cases)
        EXPECT_EQ(base::FormatBytes(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace tqv::test
