/*
 * Checks the STText caption and the rotatable STTextO caption against widths and line heights
 * measured separately from the application font and rounded to the nearest pixel. STText sizes
 * itself to its label plus the margin given to Resize. STTextO lays its text along or across
 * depending on the angle, adding a third of the line height to the text's length.
 */
#include "controls/STText.h"
#include "controls/STTextO.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Independent measurements in the application font, rounded to nearest.
int textWidth(const QString& text)
{
    return static_cast<int>(std::lround(QFontMetricsF(QApplication::font()).horizontalAdvance(text)));
}

int lineHeight()
{
    return static_cast<int>(std::lround(QFontMetricsF(QApplication::font()).lineSpacing()));
}

TEST(STText, OpensAtTheLabelsSizeWithTheLabelAtTheOrigin)
{
    STText label;
    label.SetText("Mass");
    EXPECT_EQ(label.ST()->geometry(), QRect(0, 0, textWidth("Mass"), lineHeight()));
    EXPECT_EQ(label.size(), label.ST()->size());
}

TEST(STText, KeepsItsMarginAcrossSetText)
{
    STText label;
    label.Resize(3);
    label.SetText("Velocity Vx (AU/year)");
    EXPECT_EQ(label.size(), QSize(textWidth("Velocity Vx (AU/year)") + 6, lineHeight() + 6));
    EXPECT_EQ(label.ST()->pos(), QPoint(3, 3));
}

TEST(STText, EmptyTextKeepsTheLastMeasurement)
{
    STText label;
    label.SetText("Radius");
    label.Resize(2);
    // An empty text is not measured again, so the size stays that of "Radius" plus a margin of 2
    // on each side.
    label.SetText("");
    EXPECT_EQ(label.size(), QSize(textWidth("Radius") + 4, lineHeight() + 4));
}

TEST(STText, HeightDoesNotDependOnTheText)
{
    STText a, b;
    a.SetText("i");
    b.SetText("   ");
    EXPECT_EQ(a.height(), b.height());
    EXPECT_GT(b.width(), 0);  // blanks are measured
}

TEST(STTextO, QuarterTurnsStandTheCaptionOnEnd)
{
    const int h = lineHeight();
    // A third of the line height, rounded, is added to the text's length.
    const int margin = static_cast<int>(std::lround(h / 3.0));
    const int length = static_cast<int>(std::lround(
        QFontMetricsF(QApplication::font()).horizontalAdvance("Rotation") + margin));
    // Only 90 and -90 stand the caption upright; 180 is kept as an angle, any other angle falls
    // back to 0, and all of those lie flat.
    for (int angle : {90, -90}) {
        STTextO label;
        label.SetText("Rotation", angle);
        EXPECT_EQ(label.Rot(), angle);
        EXPECT_EQ(label.size(), QSize(h, length));
    }
    for (int angle : {0, 180, 45, 270}) {
        STTextO label;
        label.SetText("Rotation", angle);
        EXPECT_EQ(label.Rot(), angle == 180 ? 180 : 0);
        EXPECT_EQ(label.size(), QSize(length, h));
    }
}

TEST(STTextO, EmptyTextIsOnlyItsMarginLong)
{
    STTextO label;
    EXPECT_FALSE(label.HasText());
    // Before any SetText the caption has a fixed design size of 25 by 250.
    EXPECT_EQ(label.size(), QSize(25, 250));
    label.SetText("", 90);
    // With empty text, turned 90, the caption is only its margin tall.
    EXPECT_EQ(label.height(), static_cast<int>(std::lround(lineHeight() / 3.0)));
}

TEST(STTextO, PaintsTheTextTurned)
{
    STTextO label;
    label.SetText("WWWW", 90);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    // Something dark is painted, and the strip is taller than wide.
    bool dark = false;
    // Looks for any pixel darker than mid-grey on the white image, to show that text was drawn.
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(dark);
    EXPECT_GT(label.height(), label.width());
}

} // namespace
