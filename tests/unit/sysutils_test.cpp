// Decimal formatting, down to the edges of the 32-bit range.
#include <gtest/gtest.h>

#include <climits>

#include "SysUtils.h"

TEST(IntToStr, WritesDigitsWithASignOnlyWhenNegative) {
    const struct {
        int32_t Value;
        const char* Text;
    } Cases[] = {{0, "0"}, {7, "7"}, {-5, "-5"}, {10, "10"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& C : Cases) EXPECT_EQ(IntToStr(C.Value), C.Text) << C.Value;
}
