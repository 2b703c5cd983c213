// The one place where sizes of the design meet the screen's resolution.
#include <gtest/gtest.h>

#include "Scaling.h"

namespace {

TEST(Scaler, TheDesignsResolutionKeepsEverySizeAndOthersRoundAsMulDiv) {
    const struct {
        int PixelsPerInch, Design, Shown;
    } Cases[] = {
        {96, 0, 0},     {96, 259, 259},  {96, -12, -12},  {96, 32, 32},   {120, 259, 324},  // 323.75
        {120, -12, -15}, {120, 1, 1},    {120, 2, 3},     {144, 8, 12},   {144, -15, -23},  // -22.5 away from zero
        {144, 15, 23},   {192, -24, -48}, {192, 16, 32},  {72, 1, 1},     {72, -1, -1},     // 0.75 either way
        {72, 2, 2},      {96, -1, -1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.PixelsPerInch) + " dpi, " + std::to_string(C.Design));
        const TScaler S(C.PixelsPerInch);
        EXPECT_EQ(S.PixelsPerInch(), C.PixelsPerInch);
        EXPECT_EQ(S.Scale(C.Design), C.Shown);
    }
    EXPECT_EQ(TScaler().PixelsPerInch(), 96);
}

}  // namespace
