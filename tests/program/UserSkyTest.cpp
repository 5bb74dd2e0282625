#include "ProgramFixture.h"

#include "settings/PrefsDlg.h"
#include "settings/PrefsWindow.h"
#include "support/WorkWhenShown.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Whether every pixel of the picture has the colour.
::testing::AssertionResult AllOf(const QImage& picture, const QColor& colour)
{
    if (picture.isNull())
        return ::testing::AssertionFailure() << "no picture";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != colour)
                return ::testing::AssertionFailure()
                    << "(" << x << ", " << y << ") is " << picture.pixelColor(x, y).name().toStdString()
                    << ", not " << colour.name().toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Two skies of one's own, one after the other, of the same size and at the
// same window size, each chosen in the preferences: the sky shown, and the
// clean copy trajectories are erased to, are each time the one just chosen.
TEST_F(ProgramTest, EachSkyOfOnesOwnChosenIsTheOneShown)
{
    QTemporaryDir folder;
    const QSize surface = window().Win()->size();
    for (const QColor& colour : {QColor(20, 60, 140), QColor(150, 40, 30)}) {
        SCOPED_TRACE(colour.name().toStdString());
        QImage sky(64, 40, QImage::Format_RGB32);
        sky.fill(colour);
        files.answer = folder.filePath(colour.name().mid(1) + QStringLiteral(".png"));
        ASSERT_TRUE(sky.save(files.answer, "PNG"));
        PrefsWindow& prefs = PrefsDlg::instance().Window();
        const WorkWhenShown work(prefs, [&prefs] {
            prefs.PBLoadPict()->click();
            prefs.PBOk()->click();
        });
        Command("AidePreferences");
        ASSERT_EQ(work.Runs(), 1) << "the preferences were shown";
        ASSERT_FALSE(App::instance().SkyBackgroundIsStandard);
        ASSERT_EQ(App::instance().SkyPictAbsolutePath, files.answer);
        ASSERT_EQ(window().Win()->size(), surface);
        EXPECT_TRUE(AllOf(window().Win()->Backdrop(), colour));
        EXPECT_TRUE(AllOf(window().SavedBackdrop, colour));
    }
}

} // namespace
