/*
 * Table tests of RealToInt32 and SaturatedInt32: halves round away from zero, values beyond the
 * Int32 range and infinities clamp to its ends, NaN gives 0, and 64-bit sums clamp the same way.
 */
#include "geometry/RealToInt.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct ConversionCase {
    double value;
    std::int32_t expected;
};

class RealToInt32Test : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(RealToInt32Test, RoundsHalvesAwayFromZeroAndSaturates)
{
    EXPECT_EQ(RealToInt32(GetParam().value), GetParam().expected) << GetParam().value;
}

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

// Each case is named from its value through CaseName; 2147483646.6 rounds up to exactly kMax, and
// -2147483648.4 rounds to kMin.
INSTANTIATE_TEST_SUITE_P(Table, RealToInt32Test, ::testing::Values(
    ConversionCase{0.0, 0}, ConversionCase{-0.0, 0},
    ConversionCase{0.49, 0}, ConversionCase{0.5, 1}, ConversionCase{-0.5, -1},
    ConversionCase{2.5, 3}, ConversionCase{-2.5, -3}, ConversionCase{1.4999, 1},
    ConversionCase{479.6, 480}, ConversionCase{-0.51, -1},
    ConversionCase{2147483646.6, kMax}, ConversionCase{1e12, kMax},
    ConversionCase{-1e12, kMin}, ConversionCase{-2147483648.4, kMin},
    ConversionCase{std::numeric_limits<double>::infinity(), kMax},
    ConversionCase{-std::numeric_limits<double>::infinity(), kMin},
    ConversionCase{std::nan(""), 0}),
    [](const auto& info) { return "Value" + CaseName(info.param.value); });

TEST(SaturatedInt32, PixelSumsStopAtTheEndsOfTheRange)
{
    // kMin - 202 fits in 64 bits but not in 32, so it clamps to kMin, while kMin + 202 fits and
    // comes back unchanged.
    EXPECT_EQ(SaturatedInt32(std::int64_t{kMin} - 202), kMin);
    EXPECT_EQ(SaturatedInt32(std::int64_t{kMax} + kMax), kMax);
    EXPECT_EQ(SaturatedInt32(std::int64_t{kMin} + 202), kMin + 202);
    EXPECT_EQ(SaturatedInt32(-5), -5);
}

} // namespace
