/*
 * Tests the trajectory style group, which has three rows, each with a body picture, a colour
 * swatch, up/down arrows for the pen width and a visibility check box. Through TrajectoryStyleRefs
 * every row writes straight into the colour, pen and visibility arrays the fixture owns. The
 * fixture builds the group in a shown window with language 0, places the rows at (20, 103), and
 * sets language 0 again afterwards, because the language lives in the global radud(). Tests change
 * the arrays, call LoadBoxes and then RedrawCAN, and read back swatch pixels, widget positions and
 * the arrays after simulated clicks. Colour picking goes through ScriptedColorPicker, which
 * records each opening and gives the answer set on it.
 */
#include "controls/UpDownArrows.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "i18n/RadudBasic.h"
#include "support/ScriptedColorPicker.h"

#include <QCheckBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// A shown window holding the group, bound to nine styles of the test's own.
class StyleGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is set before the group is built, so the captions start in language 0,
        // whose caption the language test expects to be English.
        radud().Langage = 0;
        radud().SetLangage();
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        group = new TrajectoryStyleGroup(window.get(), Refs(), &InterfaceTexts::StrVisibleTraj);
        // Rows are 53 pixels apart, 48 of canvas and 5 of gap, so the rows start at y 103, 156 and
        // 209.
        group->PlaceRows(20, 103);
        window->show();
        // Pixel reads and grabs need the window on screen, so a window that never shows ends the
        // test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // The window and the group inside it go first, then the language is set back for the next
        // test, since several tests change it.
        window.reset();
        radud().Langage = 0;
        radud().SetLangage();
    }

    // Each row's pointers lead into the fixture's arrays, so whatever the group writes shows up in
    // color, pen and visible at once, for as long as the fixture lives.
    TrajectoryStyleRefs Refs()
    {
        TrajectoryStyleRefs refs;
        for (int row = 0; row < 3; ++row) {
            refs.Color[row] = &color[row];
            refs.PenSize[row] = &pen[row];
            refs.PenVis[row] = &visible[row];
        }
        return refs;
    }
    void Load()
    {
        // LoadBoxes copies the visibility flags into the boxes, and RedrawCAN then draws the
        // swatches from them; the property test below shows that drawing follows the box, not the
        // flag.
        group->LoadBoxes();
        group->RedrawCAN();
    }
    // Column 24 is the middle of a swatch 48 pixels wide.
    QRgb SwatchPixel(int row, int y) const { return group->Swatch(row)->Backdrop().pixel(24, y); }
    void ClickArrow(int row, bool up)
    {
        UpDownArrows* arrows = group->Arrows(row);
        // y 2 lands on the upper (up) arrow; height - 3 lands on the lower one, which is y 20 for
        // the 23-pixel-high control.
        const int y = up ? 2 : arrows->height() - 3;
        QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, y));
    }

    // Each row starts with its own pure colour, a pen of 1 and visible, so a band from one row
    // can't be taken for another's.
    std::array<QColor, 3> color{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    std::array<std::int32_t, 3> pen{1, 1, 1};
    std::array<bool, 3> visible{true, true, true};
    std::unique_ptr<QWidget> window;
    TrajectoryStyleGroup* group = nullptr;
};

// The colour of a swatch wherever no band is drawn.
const QRgb kBlack = qRgb(0, 0, 0);

TEST_F(StyleGroup, ControlsCarryTheirNamesSizesAndDesignTicks)
{
    for (const char* name : {"C1", "C2", "C3", "C1A", "C2A", "C3A"}) {
        const auto* canvas = window->findChild<BackdropCanvas*>(name);
        ASSERT_NE(canvas, nullptr) << name;
        EXPECT_EQ(canvas->size(), QSize(48, 48)) << name;
    }
    for (const char* name : {"UD1", "UD2", "UD3"})
        EXPECT_EQ(window->findChild<UpDownArrows*>(name)->size(), QSize(13, 23)) << name;
    for (const char* name : {"CBVis1", "CBVis2", "CBVis3"})
        EXPECT_EQ(window->findChild<QCheckBox*>(name)->size(), QSize(135, 20)) << name;
    EXPECT_FALSE(group->Box(0)->isChecked());
    EXPECT_FALSE(group->Box(1)->isChecked());
    // Before any LoadBoxes, the boxes keep their design state, where only the third is ticked.
    EXPECT_TRUE(group->Box(2)->isChecked());
}

TEST_F(StyleGroup, RowsStandBesideTheirSwatchesCentredOnThem)
{
    // 257 is the bottom of the last row: 209 + 48.
    EXPECT_EQ(group->PlaceRows(20, 103), 257);
    EXPECT_EQ(group->BodyCanvas(0)->pos(), QPoint(20, 103));
    EXPECT_EQ(group->BodyCanvas(1)->pos(), QPoint(20, 156));
    EXPECT_EQ(group->BodyCanvas(2)->pos(), QPoint(20, 209));
    // The swatch sits right after the 48-pixel body canvas: 20 + 48 = 68.
    EXPECT_EQ(group->Swatch(0)->pos(), QPoint(68, 103));
    EXPECT_EQ(group->Swatch(2)->pos(), QPoint(68, 209));
    // 103 + (48 - 23) / 2 = 115.5: halves go away from zero.
    EXPECT_EQ(group->Arrows(0)->pos(), QPoint(121, 116));
    // 139 = 121 + 13 (arrow width) + 5; 117 = 103 + (48 - 20) / 2, centring the 20-pixel box on
    // the row.
    EXPECT_EQ(group->Box(0)->pos(), QPoint(139, 117));
    EXPECT_EQ(group->Box(1)->pos(), QPoint(139, 170));
}

TEST_F(StyleGroup, BoxCaptionsFollowTheLanguageAtOnce)
{
    EXPECT_EQ(group->Box(0)->text(), "Visible trajectory");
    // The captions change without any reload, so the group must follow the language itself.
    radud().Langage = 2;
    radud().SetLangage();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(group->Box(row)->text(), "Sichtbar Bahn");
    // A group made after the change starts in the current language.
    QWidget other;
    // A different caption member gives a different German text, which shows that each group keeps
    // the member it was given.
    TrajectoryStyleGroup late(&other, Refs(), &InterfaceTexts::StrTrajVis);
    EXPECT_EQ(late.Box(0)->text(), "Flugbahn sichtbar");
}

TEST_F(StyleGroup, SwatchShowsABandAsHighAsThePenBelowItsCentreLine)
{
    struct Case {
        std::int32_t pen;
        bool ticked;
        int firstColoured; // -1: all black
        int lastColoured;
    };
    // y = (48 - pen) / 2 rounded, halves away from zero; the band is rows
    // y to y + pen - 1, cut to the swatch.
    const Case cases[] = {
        {1, true, 24, 24},  {2, true, 23, 24},  {3, true, 23, 25},   {10, true, 19, 28},
        {47, true, 1, 47},  {48, true, 0, 47},  {100, true, 0, 47},  {5, false, -1, -1},
        {0, true, -1, -1},  {-4, true, -1, -1},
    };
    // Each case reloads, so the box follows visible[1] before the swatch is read.
    for (const Case& c : cases) {
        pen[1] = c.pen;
        visible[1] = c.ticked;
        Load();
        for (int y = 0; y < 48; ++y) {
            // For pen 100, y = (48 - 100) / 2 = -26 and the band runs from -26 to 73, cut to
            // 0..47; a pen of 0 or below, or an unticked box, draws nothing.
            const bool coloured = c.firstColoured >= 0 && y >= c.firstColoured && y <= c.lastColoured;
            EXPECT_EQ(SwatchPixel(1, y), coloured ? color[1].rgb() : kBlack)
                << "pen " << c.pen << " ticked " << c.ticked << " row " << y;
        }
        // The band spans the whole width.
        if (c.firstColoured >= 0) {
            EXPECT_EQ(group->Swatch(1)->Backdrop().pixel(0, c.firstColoured), color[1].rgb());
            EXPECT_EQ(group->Swatch(1)->Backdrop().pixel(47, c.firstColoured), color[1].rgb());
        }
    }
}

TEST_F(StyleGroup, TheBoxNotThePropertyDecidesWhetherTheBandIsDrawn)
{
    Load();
    // Load has already ticked the box, and the flag alone is now cleared without another
    // LoadBoxes.
    visible[0] = false; // the property alone: the box still ticked
    group->RedrawCAN();
    EXPECT_EQ(SwatchPixel(0, 24), color[0].rgb());
}

TEST_F(StyleGroup, APaintOfOneSwatchRedrawsAllThreeAndWhatIsSeenIsThePicture)
{
    Load();
    // The pens change without Load or RedrawCAN; only the grab of swatch 1 below makes a paint
    // happen.
    pen[0] = 7;
    pen[2] = 9;
    // Grabbing swatch 1 paints it, and that paint redraws all three backdrops from the current
    // pens, which is why rows 0 and 2 already show 7 and 9.
    const QImage seen = group->Swatch(1)->grab().toImage();
    EXPECT_EQ(seen.pixel(24, 24), color[1].rgb());
    EXPECT_EQ(SwatchPixel(0, 21), color[0].rgb()); // 7 wide from 21 (20.5 rounded)
    EXPECT_EQ(SwatchPixel(2, 20), color[2].rgb()); // 9 wide from 20 (19.5 rounded)
}

TEST_F(StyleGroup, ArrowsStepByOneAndStopAtOneAndAHundredWithoutClamping)
{
    struct Case {
        std::int32_t start;
        bool up;
        std::int32_t expected;
    };
    // Stepping stops at the limits 1 and 100, but a value already outside them is not clamped: 0
    // down stays 0, 0 up goes to 1, 150 down goes to 149 and 150 up stays 150.
    const Case cases[] = {
        {1, false, 1},   {1, true, 2},     {2, false, 1},   {99, true, 100}, {100, true, 100},
        {100, false, 99}, {0, true, 1},    {0, false, 0},   {150, false, 149}, {150, true, 150},
    };
    for (const Case& c : cases) {
        // Only row 1 moves; rows 0 and 2 are given other widths to show that they stay untouched.
        pen = {5, c.start, 6};
        ClickArrow(1, c.up);
        EXPECT_EQ(pen[1], c.expected) << c.start << (c.up ? " up" : " down");
        EXPECT_EQ(pen[0], 5);
        EXPECT_EQ(pen[2], 6);
    }
}

TEST_F(StyleGroup, AnArrowStepShowsTheNewWidth)
{
    pen[2] = 3;
    Load();
    ClickArrow(2, true);
    const QImage seen = group->Swatch(2)->grab().toImage();
    EXPECT_EQ(pen[2], 4);
    // A pen of 4 gives y = (48 - 4) / 2 = 22, so the band covers rows 22..25 and row 21 stays
    // black.
    EXPECT_EQ(seen.pixel(24, 22), color[2].rgb()); // 4 wide from 22
    EXPECT_EQ(seen.pixel(24, 21), kBlack);
}

TEST_F(StyleGroup, BoxWritesItsRowAndAWidthChangedWhileUntickedShowsWhenTickedAgain)
{
    Load();
    // The click clears only row 0's flag, and the unticked row's swatch turns black at once.
    group->Box(0)->click();
    EXPECT_FALSE(visible[0]);
    EXPECT_TRUE(visible[1]);
    EXPECT_EQ(SwatchPixel(0, 24), kBlack);
    // The arrows still step while the box is unticked: 1 becomes 3.
    ClickArrow(0, true);
    ClickArrow(0, true);
    EXPECT_EQ(pen[0], 3);
    group->Box(0)->click();
    EXPECT_TRUE(visible[0]);
    // Ticked again, the 3-pixel pen starts at (48 - 3) / 2 = 22.5, rounded to 23, so rows 23..25
    // are coloured.
    EXPECT_EQ(SwatchPixel(0, 23), color[0].rgb());
    EXPECT_EQ(SwatchPixel(0, 25), color[0].rgb());
}

TEST_F(StyleGroup, ConfirmedColourIsWrittenAndShownCancelChangesNothing)
{
    ScriptedColorPicker picker;
    Load();
    const QImage before = group->Swatch(0)->Backdrop().copy();
    // With no answer set, the picker opens once with the row's colour and English prompt, and
    // neither the colour nor the picture changes.
    QTest::mouseClick(group->Swatch(0), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(picker.openings.size(), 1);
    EXPECT_EQ(picker.openings[0].initial, QColor(255, 0, 0));
    EXPECT_EQ(picker.openings[0].prompt, "Select a Color");
    EXPECT_EQ(color[0], QColor(255, 0, 0));
    EXPECT_EQ(group->Swatch(0)->Backdrop(), before);

    // With an answer set, the colour is written to row 0 only and drawn at once.
    picker.answer = QColor(10, 200, 30);
    QTest::mouseClick(group->Swatch(0), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(color[0], QColor(10, 200, 30));
    EXPECT_EQ(color[1], QColor(0, 255, 0));
    EXPECT_EQ(SwatchPixel(0, 24), qRgb(10, 200, 30));
}

TEST_F(StyleGroup, PromptStaysEnglishInEveryLanguage)
{
    ScriptedColorPicker picker;
    radud().Langage = 1;
    radud().SetLangage();
    // Language 1 is in effect, yet the prompt checked below is the same English text.
    QTest::mouseClick(group->Swatch(1), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(picker.openings.size(), 1);
    EXPECT_EQ(picker.openings[0].prompt, "Select a Color");
}

TEST_F(StyleGroup, OnlyTheThirdBodysPictureOpensThePicker)
{
    ScriptedColorPicker picker;
    picker.answer = QColor(1, 2, 3);
    // Clicks on the first two body pictures open nothing; only the third opens the picker,
    // starting from row 2's colour and writing to row 2.
    QTest::mouseClick(group->BodyCanvas(0), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(group->BodyCanvas(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(picker.openings.isEmpty());
    QTest::mouseClick(group->BodyCanvas(2), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(picker.openings.size(), 1);
    EXPECT_EQ(picker.openings[0].initial, QColor(0, 0, 255));
    EXPECT_EQ(color[2], QColor(1, 2, 3));
    EXPECT_EQ(color[0], QColor(255, 0, 0));
}

TEST_F(StyleGroup, BodyPicturesAreDrawnOnBlack)
{
    // The body pictures are drawn without Load; each backdrop is 48 by 48, with a black corner and
    // a body in the centre.
    group->DrawBodyPictures();
    for (int row = 0; row < 3; ++row) {
        const QImage& picture = group->BodyCanvas(row)->Backdrop();
        EXPECT_EQ(picture.size(), QSize(48, 48));
        EXPECT_EQ(picture.pixel(0, 0), kBlack) << row; // the round body leaves the corners black
        EXPECT_NE(picture.pixel(24, 24), kBlack) << row;
    }
}

} // namespace
