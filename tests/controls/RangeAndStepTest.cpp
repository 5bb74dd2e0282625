#include "controls/NumericStep.h"
#include "controls/RangeMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(RangeMessages, EnglishTextsReadAsSentences)
{
    RangeTemplates t;
    ASSERT_TRUE(RangeTemplatesFor(0, t));
    EXPECT_EQ(BuildRangeMessage(t.below, "5", "10"),
              "The value (5) is less than the minimum allowed (10)");
    EXPECT_EQ(BuildRangeMessage(t.above, "150", "20"),
              "The value (150) is greater than the maximum allowed (20)");
}

TEST(RangeMessages, FrenchAndGermanTexts)
{
    RangeTemplates t;
    ASSERT_TRUE(RangeTemplatesFor(1, t));
    EXPECT_EQ(BuildRangeMessage(t.below, "1", "2"),
              QString::fromUtf8("La valeur (1) est inférieure au minimum permi (2)"));
    EXPECT_EQ(BuildRangeMessage(t.above, "3", "2"),
              QString::fromUtf8("La valeur (3) est supérieure au maximum permi (2)"));
    ASSERT_TRUE(RangeTemplatesFor(2, t));
    EXPECT_EQ(BuildRangeMessage(t.below, "1", "2"),
              QString::fromUtf8("Der Wert (1) ist kleiner als die minimal zulässige (2)"));
    EXPECT_EQ(BuildRangeMessage(t.above, "3", "2"),
              QString::fromUtf8("Der Wert (3) ist größer als die maximal erlaubte (2)"));
}

TEST(RangeMessages, UnknownLanguageKeepsTheTextsInForce)
{
    RangeTemplates t{"keep,", "keep,"};
    EXPECT_FALSE(RangeTemplatesFor(3, t));
    EXPECT_FALSE(RangeTemplatesFor(-1, t));
    EXPECT_EQ(t.below, "keep,");
}

TEST(StepWhole, AddsAndClampsMaximumFirst)
{
    const NumericLimits none;
    EXPECT_EQ(StepWhole(4, 1, none), 5);
    EXPECT_EQ(StepWhole(4, -1, none), 3);
    EXPECT_EQ(StepWhole(4.6, 1, none), 6);   // the shown number is made whole first
    const NumericLimits zeroToTwenty{true, 0, true, 20};
    EXPECT_EQ(StepWhole(20, 1, zeroToTwenty), 20);
    EXPECT_EQ(StepWhole(0, -1, zeroToTwenty), 0);
    EXPECT_EQ(StepWhole(19, 1, zeroToTwenty), 20);
    const NumericLimits crossed{true, 5, true, 3};
    EXPECT_EQ(StepWhole(0, 1, crossed), 5);
    EXPECT_EQ(StepWhole(100, -1, crossed), 5);
}

TEST(StepWhole, SaturatesAtTheInt32Range)
{
    EXPECT_EQ(StepWhole(3e10, 1, NumericLimits{}), 2147483647);
}

TEST(StepReal, AddsAndClamps)
{
    const NumericLimits none;
    EXPECT_DOUBLE_EQ(StepReal(1.234, 1.0, none), 2.234);
    EXPECT_DOUBLE_EQ(StepReal(0.0, -0.5, none), -0.5);
    const NumericLimits unit{true, 0.0, true, 1.0};
    EXPECT_DOUBLE_EQ(StepReal(0.95, 0.1, unit), 1.0);
    EXPECT_DOUBLE_EQ(StepReal(0.05, -0.1, unit), 0.0);
    EXPECT_DOUBLE_EQ(StepReal(1.0, 0.0, unit), 1.0);
    const NumericLimits crossed{true, 5.0, true, 3.0};
    EXPECT_DOUBLE_EQ(StepReal(4.0, 0.0, crossed), 5.0);
}

// A number beyond a limit (a typed one, or a limit switched on after the
// number was set) never steps against the arrow pressed.
struct NoStepBackCase {
    double shown;
    double step;
    NumericLimits limits;
    double real;           // StepReal's result
    std::int32_t whole;    // StepWhole's result
};

TEST(StepRealAndWhole, NeverMoveAgainstTheArrow)
{
    const NumericLimits halfSky{true, -7.5, true, 7.5};
    const NumericLimits halfUnit{true, -0.5, true, 0.5};
    const NoStepBackCase rows[] = {
        {9.0, 0.01, halfSky, 9.0, 9},          // up from above the maximum: stays
        {9.0, -0.01, halfSky, 7.5, 8},         // down from above: to the maximum
        {-9.0, -1.0, halfSky, -9.0, -9},       // down from below the minimum: stays
        {-9.0, 1.0, halfSky, -7.5, -8},        // up from below: to the minimum
        {-0.93241, 0.01, halfUnit, -0.5, -1},  // up from below: towards the range
        {0.93241, 0.01, halfUnit, 0.93241, 1}, // up from above: stays
        {20.0, 5.0, NumericLimits{true, 0.0, true, 12.0}, 20.0, 20},
    };
    for (const NoStepBackCase& r : rows) {
        EXPECT_DOUBLE_EQ(StepReal(r.shown, r.step, r.limits), r.real) << r.shown << " " << r.step;
        EXPECT_EQ(StepWhole(r.shown, r.step, r.limits), r.whole) << r.shown << " " << r.step;
    }
}

} // namespace
