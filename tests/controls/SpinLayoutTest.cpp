/*
 * Tests LayoutLeftRight and LayoutUpDown, which place a spin control's caption, field and arrows
 * from their sizes and two placement codes. Each test builds an input with `input`, then checks
 * each part's left and top and the overall width and height. The cases cover every caption side
 * and both arrow sides. Unknown codes leave the values they would set empty. LayoutUpDown's extra
 * integer argument changes where the arrows go and how wide the control is.
 */
#include "controls/SpinLayout.h"

#include <gtest/gtest.h>

namespace {

// The one margin value fills both margin and fieldMargin, so these tests never give them different
// values.
SpinLayoutInput input(int leg, int arrow, PartSize caption, int textWidth, PartSize field,
                      PartSize arrows, int margin = 3)
{
    SpinLayoutInput in;
    in.dispoLeg = leg;
    in.dispoArrow = arrow;
    in.margin = margin;
    in.fieldMargin = margin;
    in.captionTextWidth = textWidth;
    in.caption = caption;
    in.field = field;
    in.arrows = arrows;
    return in;
}

void expectPlace(const PartPlace& p, int left, int top)
{
    EXPECT_EQ(p.left, left);
    EXPECT_EQ(p.top, top);
}

// 31 wide and 12 high.
const PartSize lrArrows{31, 12};

TEST(LayoutLeftRight, CaptionAboveNarrowerThanField)
{
    for (int arrow : {0, 1, 7}) {
        // Arrow codes 0, 1 and 7 give one layout here. Caption left 36 = 3 + (81 - 15) / 2 and
        // field top 28 = 3 + 22 + 3. The arrows sit at 28 + 28 = 56 with left 3 + (81 - 31) / 2 =
        // 28, so height 56 + 12 + 3 = 71 and width 3 + 81 + 3 = 87.
        const SpinLayout l = LayoutLeftRight(input(0, arrow, {15, 22}, 9, {81, 28}, lrArrows));
        expectPlace(l.caption, 36, 3);
        expectPlace(l.field, 3, 28);
        expectPlace(l.arrows, 28, 56);
        EXPECT_EQ(l.width, 87);
        EXPECT_EQ(l.height, 71);
    }
}

TEST(LayoutLeftRight, CaptionAboveWiderThanField)
{
    // The wider caption sets the width, 3 + 101 + 3 = 107. The field is centred under it at 3 +
    // (101 - 81) / 2 = 13, and the arrows at 13 + 25 = 38.
    const SpinLayout l = LayoutLeftRight(input(0, 1, {101, 22}, 95, {81, 28}, lrArrows));
    expectPlace(l.caption, 3, 3);
    expectPlace(l.field, 13, 28);
    expectPlace(l.arrows, 38, 56);
    EXPECT_EQ(l.width, 107);
    EXPECT_EQ(l.height, 71);
}

TEST(LayoutLeftRight, CaptionBelow)
{
    // Reversed stacking: arrows at 3, field at 3 + 12 + 3 = 18, caption at 18 + 28 = 46.
    const SpinLayout l = LayoutLeftRight(input(3, 0, {15, 22}, 9, {81, 28}, lrArrows));
    expectPlace(l.arrows, 28, 3);
    expectPlace(l.field, 3, 18);
    expectPlace(l.caption, 36, 46);
    EXPECT_EQ(l.width, 87);
    EXPECT_EQ(l.height, 71);
}

TEST(LayoutLeftRight, CaptionAsWideAsFieldStartsAtMargin)
{
    const SpinLayout l = LayoutLeftRight(input(0, 0, {81, 22}, 75, {81, 28}, lrArrows));
    EXPECT_EQ(l.caption.left, 3);
    EXPECT_EQ(l.field.left, 3);
}

TEST(LayoutLeftRight, CaptionLeftArrowsBelowOrAbove)
{
    // Field left 21 = 3 + 15 + 3 and width 21 + 81 + 3 = 105. Arrows below at 3 + 28 + 3 = 34, so
    // height 34 + 12 + 3 = 49.
    SpinLayout l = LayoutLeftRight(input(1, 1, {15, 22}, 9, {81, 28}, lrArrows));
    expectPlace(l.caption, 3, 3);
    expectPlace(l.field, 21, 3);
    expectPlace(l.arrows, 46, 34);
    EXPECT_EQ(l.width, 105);
    EXPECT_EQ(l.height, 49);

    l = LayoutLeftRight(input(1, 0, {15, 22}, 9, {81, 28}, lrArrows));
    expectPlace(l.arrows, 46, 3);
    expectPlace(l.caption, 3, 18);
    expectPlace(l.field, 21, 18);
    EXPECT_EQ(l.width, 105);
    EXPECT_EQ(l.height, 49);
}

TEST(LayoutLeftRight, CaptionRight)
{
    const SpinLayout l = LayoutLeftRight(input(2, 1, {15, 22}, 9, {81, 28}, lrArrows));
    expectPlace(l.field, 3, 3);
    // 3 + 81 + 3, and the width 87 + 15 + 3 = 105.
    expectPlace(l.caption, 87, 3);
    expectPlace(l.arrows, 28, 34);
    EXPECT_EQ(l.width, 105);
}

TEST(LayoutLeftRight, UnknownCodesLeaveValuesAlone)
{
    const SpinLayout none = LayoutLeftRight(input(4, 0, {15, 22}, 9, {81, 28}, lrArrows));
    EXPECT_FALSE(none.caption.left || none.field.top || none.arrows.left || none.width || none.height);
    // With an unknown arrow code, only horizontal places and the width are set.
    const SpinLayout sideways = LayoutLeftRight(input(2, 5, {15, 22}, 9, {81, 28}, lrArrows));
    EXPECT_EQ(sideways.width, 105);
    EXPECT_TRUE(sideways.field.left.has_value());
    EXPECT_FALSE(sideways.caption.top || sideways.field.top || sideways.arrows.top || sideways.height);
}

const PartSize udArrows{12, 31};
const PartSize stdArrows{11, 31};

TEST(LayoutUpDown, CaptionAboveArrowsRight)
{
    // Caption left 39 = 3 + (81 - 9) / 2, centred by its text width rather than its 15. Arrows
    // right at 3 + 81 + 3 = 87, and width 87 + 12 + 3 = 102.
    const SpinLayout ud = LayoutUpDown(input(0, 0, {15, 23}, 9, {81, 28}, udArrows), 0);
    expectPlace(ud.caption, 39, 3);
    expectPlace(ud.arrows, 87, 26);
    expectPlace(ud.field, 3, 28);  // 26 + 1.5, halves away from zero
    EXPECT_EQ(ud.width, 102);
    EXPECT_EQ(ud.height, 60);

    // Width 104 = 87 + 11 + 3 + 3, the extra argument adding past the arrows.
    const SpinLayout st = LayoutUpDown(input(0, 0, {15, 23}, 9, {81, 28}, stdArrows), 3);
    EXPECT_EQ(st.arrows.left, 87);
    EXPECT_EQ(st.width, 104);
    EXPECT_EQ(st.height, 60);
}

TEST(LayoutUpDown, RowOfArrowsFieldCaption)
{
    // Arrows at 3 + 3 and field at 6 + 11 + 3 + 3 = 23. Tops centre on the 31-high arrows: field 3
    // + 1.5 rounds to 5, caption 3 + (31 - 23) / 2 = 7.
    const SpinLayout st = LayoutUpDown(input(2, 1, {56, 23}, 50, {36, 28}, stdArrows), 3);
    expectPlace(st.arrows, 6, 3);
    expectPlace(st.field, 23, 5);
    expectPlace(st.caption, 62, 7);
    EXPECT_EQ(st.width, 121);
    EXPECT_EQ(st.height, 37);

    const SpinLayout ud = LayoutUpDown(input(2, 0, {56, 23}, 50, {36, 28}, udArrows), 0);
    expectPlace(ud.arrows, 3, 3);
    expectPlace(ud.field, 18, 5);
    expectPlace(ud.caption, 57, 7);
    EXPECT_EQ(ud.width, 116);
    EXPECT_EQ(ud.height, 37);
}

TEST(LayoutUpDown, RowOfCaptionFieldArrows)
{
    // Field 3 + 56 + 3 = 62, arrows 62 + 36 + 3 = 101, width 101 + 11 + 3 + 3 = 118.
    const SpinLayout st = LayoutUpDown(input(1, 0, {56, 23}, 50, {36, 28}, stdArrows), 3);
    expectPlace(st.caption, 3, 7);
    expectPlace(st.field, 62, 5);
    expectPlace(st.arrows, 101, 3);
    EXPECT_EQ(st.width, 118);
    EXPECT_EQ(st.height, 37);
}

TEST(LayoutUpDown, CaptionWiderThanFieldAbove)
{
    const SpinLayout ud = LayoutUpDown(input(0, 0, {100, 23}, 94, {36, 28}, udArrows), 0);
    EXPECT_EQ(ud.caption.left, 3);
    // 3 + (100 - 36) / 2, centred under the full caption width. The arrows follow at 35 + 36 + 3 =
    // 74.
    EXPECT_EQ(ud.field.left, 35);
    EXPECT_EQ(ud.arrows.left, 74);
    EXPECT_EQ(ud.width, 103);
    const SpinLayout st = LayoutUpDown(input(0, 0, {100, 23}, 94, {36, 28}, stdArrows), 3);
    EXPECT_EQ(st.width, 103);
}

TEST(LayoutUpDown, CaptionBelowArrowsLeftMayReachPastTheEdge)
{
    const SpinLayout ud = LayoutUpDown(input(3, 1, {46, 23}, 40, {36, 28}, udArrows), 0);
    expectPlace(ud.caption, 3, 37);
    // Field 3 + (46 - 36) / 2 = 8, so arrows at 8 - 12 - 3 = -7 are not clamped at the margin.
    expectPlace(ud.field, 8, 5);
    expectPlace(ud.arrows, -7, 3);
    EXPECT_EQ(ud.width, 52);
    EXPECT_EQ(ud.height, 63);
}

TEST(LayoutUpDown, ArrowsLeftCaptionNarrower)
{
    const SpinLayout ud = LayoutUpDown(input(0, 1, {15, 23}, 9, {81, 28}, udArrows), 0);
    EXPECT_EQ(ud.arrows.left, 3);
    EXPECT_EQ(ud.field.left, 18);
    EXPECT_EQ(ud.caption.left, 54);  // 18 + (81 - 9) / 2
    EXPECT_EQ(ud.width, 102);
    const SpinLayout st = LayoutUpDown(input(0, 1, {15, 23}, 9, {81, 28}, stdArrows), 3);
    EXPECT_EQ(st.arrows.left, 6);
    // 6 + 11 + 3, and width 20 + 81 + 3 + 3 = 107.
    EXPECT_EQ(st.field.left, 20);
    EXPECT_EQ(st.caption.left, 56);
    EXPECT_EQ(st.width, 107);
}

TEST(LayoutUpDown, CaptionAboveArrowsLeftCaptionWide)
{
    const SpinLayout st = LayoutUpDown(input(0, 1, {100, 23}, 94, {36, 28}, stdArrows), 3);
    EXPECT_EQ(st.arrows.left, 3);
    EXPECT_EQ(st.field.left, 17);
    EXPECT_EQ(st.caption.left, 3);
    EXPECT_EQ(st.width, 103);
}

TEST(LayoutUpDown, EqualHeightsShareTheTop)
{
    // Field and arrows are both 31 high, so neither is shifted down.
    const SpinLayout l = LayoutUpDown(input(3, 0, {15, 23}, 9, {81, 31}, udArrows), 0);
    EXPECT_EQ(l.field.top, l.arrows.top);
    const SpinLayout row = LayoutUpDown(input(1, 0, {30, 28}, 24, {40, 28}, {12, 25}), 0);
    EXPECT_EQ(row.caption.top, 3);
    EXPECT_EQ(row.field.top, 3);
    EXPECT_EQ(row.arrows.top, 5);  // 3 + 1.5
    EXPECT_EQ(row.height, 34);
}

TEST(LayoutUpDown, UnknownCodesLeaveValuesAlone)
{
    const SpinLayout none = LayoutUpDown(input(-1, 0, {15, 23}, 9, {81, 28}, udArrows), 0);
    EXPECT_FALSE(none.caption.left || none.field.top || none.width || none.height);
    // An unknown arrow code sets only the vertical places and the height.
    const SpinLayout tops = LayoutUpDown(input(0, 2, {15, 23}, 9, {81, 28}, udArrows), 0);
    EXPECT_TRUE(tops.height && tops.field.top);
    EXPECT_FALSE(tops.caption.left || tops.field.left || tops.arrows.left || tops.width);
}

} // namespace
