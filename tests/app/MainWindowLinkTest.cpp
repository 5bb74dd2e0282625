/*
 * Tests the wiring between the main window MW and the application once ProgramStart has built
 * them. It covers run-mode menu items, handing over a sky picture, closing the window and drawing
 * a loaded picture. Each test builds its own ProgramStart and resets any shared flag it changed.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowLink.h"
#include "app/ProgramStart.h"
#include "display/MW.h"
#include "i18n/RadudBasic.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QAction* item(const char* name)
{
    return MainMenuBar::instance().Item(QString::fromLatin1(name));
}

} // namespace

TEST(MainWindowLink, RunItemsFollowTheModeAndTheTimeItemIsDisabledInTheIntroduction)
{
    ProgramStart program;
    MW& window = program.Window();

    // InitCalcul shows the three run items and enables the time item; InitIndroduction hides them
    // and disables it.
    window.InitCalcul();
    for (const char* name : {"ToolMenu", "CIModMenu", "ShowHideTimeMenu"})
        EXPECT_TRUE(item(name)->isVisible()) << name;
    EXPECT_TRUE(item("ShowHideTimeMenu")->isEnabled());

    window.InitIndroduction();
    for (const char* name : {"ToolMenu", "CIModMenu", "ShowHideTimeMenu"})
        EXPECT_FALSE(item(name)->isVisible()) << name;
    EXPECT_FALSE(item("ShowHideTimeMenu")->isEnabled());

    // A later run makes it usable again.
    window.InitCalcul();
    EXPECT_TRUE(item("ShowHideTimeMenu")->isEnabled());
}

TEST(MainWindowLink, ASkyPictureHandedOverWaitsForTheNextSkyDrawing)
{
    ProgramStart program;
    MW& window = program.Window();
    window.resize(200, 100);
    window.SetSkyPicture();
    // copy() keeps the backdrop as it was for the comparison below.
    const QImage before = window.Win()->Backdrop().copy();

    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(250, 10, 10));
    // The picture is stored on the window and the link, but the backdrop stays unchanged until the
    // next sky drawing.
    program.Link().SetSkyPict(picture);
    EXPECT_EQ(window.SkyPict, picture);
    EXPECT_EQ(program.Link().SkyPict(), picture);
    EXPECT_EQ(window.Win()->Backdrop(), before);
}

TEST(MainWindowLink, ClosingTheWindowAsksTheApplication)
{
    ProgramStart program;
    // With conditions changed, the menu update triggered by the close must show the save item.
    RadudBasic::instance().CalculConditionsHaveChanged = true;
    QAction* save = item("SaveCIMenu");
    // Hidden first, so its visibility afterwards proves the menus were updated.
    save->setVisible(false);
    QCloseEvent close;
    QCoreApplication::sendEvent(&program.Window(), &close);
    // The application's answer to a close updates the menus first.
    EXPECT_TRUE(save->isVisible());
    EXPECT_TRUE(close.isAccepted());
    RadudBasic::instance().CalculConditionsHaveChanged = false;
}

TEST(MainWindowLink, ALoadedSkyPictureIsDrawnByTheWindow)
{
    ProgramStart program;
    MW& window = program.Window();
    window.resize(200, 100);
    App::instance().SkyBackgroundIsStandard = false;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(250, 10, 10));
    // Emitting the signal directly skips reading a file; the window draws the picture because
    // SkyBackgroundIsStandard is false.
    emit App::instance().skyPictureLoaded(picture);
    EXPECT_EQ(window.SkyPict, picture);
    const QImage& sky = window.Win()->Backdrop();
    ASSERT_FALSE(sky.isNull());
    // The centre pixel takes the picture's colour.
    EXPECT_EQ(sky.pixelColor(sky.width() / 2, sky.height() / 2), QColor(250, 10, 10));
    App::instance().SkyBackgroundIsStandard = true;
}
