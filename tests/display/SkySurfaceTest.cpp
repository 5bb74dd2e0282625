#include "display/SkySurface.h"
#include "support/ShownOnScreen.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Shows surface at 400 x 300 over a dark blue backdrop.
void ShowDarkSky(SkySurface& surface)
{
    surface.resize(400, 300);
    surface.SetBackdrop(Filled(surface.size(), QColor(0, 0, 40)));
    surface.show();
    QCoreApplication::processEvents();
}

// Two changes in opposite corners repaint those corners only: a change
// between them that nobody reported stays unseen, so the stretch between
// the corners was not repainted.
TEST(SkySurface, RepaintsOnlyTheRectanglesOfTheRegion)
{
    SkySurface surface;
    ShowDarkSky(surface);
    ASSERT_EQ(ShownOnScreen(surface).pixelColor(200, 150), QColor(0, 0, 40));

    surface.Backdrop().setPixelColor(5, 5, Qt::red);
    surface.Backdrop().setPixelColor(394, 294, Qt::green);
    surface.Backdrop().setPixelColor(200, 150, Qt::white);
    QRegion changed(2, 2, 8, 8);
    changed += QRect(390, 290, 8, 8);
    surface.RepaintRegion(changed);
    QCoreApplication::processEvents();

    const QImage shown = ShownOnScreen(surface);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(394, 294), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(0, 0, 40));
}

// Changes held over a frame are shown together when the frame is shown:
// neighbouring ones merged, far-apart ones still apart.
TEST(SkySurface, HeldChangesShowAtRepaintHeldOnly)
{
    SkySurface surface;
    ShowDarkSky(surface);

    surface.Backdrop().setPixelColor(5, 5, Qt::red);
    surface.Backdrop().setPixelColor(8, 7, Qt::yellow);
    surface.Backdrop().setPixelColor(394, 294, Qt::green);
    surface.Backdrop().setPixelColor(200, 150, Qt::white);
    surface.HoldRepaint(QRect(2, 2, 8, 8));
    surface.HoldRepaint(QRect(4, 3, 8, 8));
    surface.HoldRepaint(QRect(390, 290, 8, 8));
    surface.HoldRepaint(QRect());
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownOnScreen(surface).pixelColor(5, 5), QColor(0, 0, 40));

    surface.RepaintHeld();
    QCoreApplication::processEvents();
    QImage shown = ShownOnScreen(surface);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(8, 7), QColor(Qt::yellow));
    EXPECT_EQ(shown.pixelColor(394, 294), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(0, 0, 40));

    // Shown once: a later frame with nothing held repaints nothing.
    surface.Backdrop().setPixelColor(5, 5, Qt::blue);
    surface.RepaintHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownOnScreen(surface).pixelColor(5, 5), QColor(Qt::red));
}

TEST(SkySurface, AreaBeyondASmallerBackdropIsBlack)
{
    SkySurface surface;
    surface.resize(200, 100);
    surface.SetBackdrop(Filled(QSize(100, 100), Qt::white));
    surface.show();
    QCoreApplication::processEvents();
    const QImage shown = ShownOnScreen(surface);
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(150, 50), QColor(Qt::black));
}

} // namespace
