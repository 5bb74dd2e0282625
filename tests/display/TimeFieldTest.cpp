/*
 * Checks the time window's time field: a new text repaints the field once and leaves the window
 * unpainted, the same text again paints nothing, and the field draws black text centred on white,
 * differently for each text and blankly when empty. PaintCounter counts a widget's paint events
 * through an event filter, and InkOf finds the columns of the dark pixels so centring can be
 * judged from a grab.
 */
#include "display/CompteurWin.h"
#include "display/TimeField.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event go on to the widget, so counting never stops it
        // from painting.
        return false;
    }
};

// The dark pixels' columns, first and last, in a picture of the field.
struct Ink {
    int left = -1;
    int right = -1;
    int count = 0;
};

Ink InkOf(const QImage& picture)
{
    Ink ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                // Rows are scanned top to bottom, so a later row can have dark pixels further
                // left: dark at x = 10 in row 0 and x = 4 in row 1 gives left 4.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ++ink.count;
            }
    return ink;
}

// A new time repaints the field alone, once; the same time paints nothing.
TEST(TimeField, PaintsOnlyItselfAndOnlyWhenItsTextChanges)
{
    CompteurWin window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TimeField* field = window.EFTime();
    PaintCounter windowPaints(&window);
    PaintCounter fieldPaints(field);
    QCoreApplication::processEvents();
    // Zeroed after the first exposure so that only paints caused by setText are counted.
    windowPaints.paints = fieldPaints.paints = 0;

    field->setText(QStringLiteral("T = 001.23 years"));
    QCoreApplication::processEvents();
    EXPECT_EQ(fieldPaints.paints, 1);
    EXPECT_EQ(windowPaints.paints, 0);

    field->setText(QStringLiteral("T = 001.23 years"));
    QCoreApplication::processEvents();
    // Still 1: setting the identical text must not schedule another paint.
    EXPECT_EQ(fieldPaints.paints, 1);
    EXPECT_EQ(field->text(), "T = 001.23 years");
}

// Black on white, centred, each text drawn as itself.
TEST(TimeField, DrawsItsTextCentredBlackOnWhite)
{
    CompteurWin window;
    TimeField* field = window.EFTime();
    QImage previous;
    for (const char* text : {"T = 000.00 year", "T = 001,50 ans", "T = 123.45 Jahre", "T = 123.46 Jahre"}) {
        SCOPED_TRACE(text);
        field->setText(QString::fromUtf8(text));
        const QImage picture = field->grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        const Ink ink = InkOf(picture);
        ASSERT_GT(ink.count, 20);
        // Centred ink has left + right close to the width: ink from 40 to 158 in a 200-wide field
        // gives 198, off by 2, within the 8 allowed.
        EXPECT_LE(std::abs((ink.left + ink.right) - picture.width()), 8);
        // previous starts null, so the first text always passes; the last two texts differ by one
        // digit, which must still change the picture.
        EXPECT_NE(picture, previous);
        previous = picture;
    }
    field->setText(QString());
    EXPECT_EQ(InkOf(field->grab().toImage()).count, 0);
}

} // namespace
