#include "MWFixture.h"

#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

#include <functional>

namespace {

using SkyRefit = MWFixture;

// Fitting the sky again at the same size (a resize that ends where it began,
// a second set-up) paints into the images already there: no full-screen
// image is made and dropped, and the pictures are those of a fresh fit.
TEST_F(SkyRefit, SameSizeReusesTheSkyImages)
{
    mw->SetSkyPicture();
    const uchar* backdrop = mw->Win()->Backdrop().constBits();
    const uchar* saved = mw->SavedBackdrop.constBits();
    mw->Win()->Backdrop().fill(Qt::magenta); // trajectories to be erased
    mw->SetSkyPicture();
    EXPECT_EQ(mw->Win()->Backdrop().constBits(), backdrop);
    EXPECT_EQ(mw->SavedBackdrop.constBits(), saved);
    const QImage fresh = FitPictureToSize(ExplodingSuperNova(), mw->Win()->size());
    EXPECT_EQ(mw->Win()->Backdrop(), fresh);
    EXPECT_EQ(mw->SavedBackdrop, fresh);
}

// A copy someone still holds keeps its pixels.
TEST_F(SkyRefit, HeldCopiesAreNotPaintedOver)
{
    mw->SetSkyPicture();
    mw->Win()->Backdrop().fill(Qt::magenta);
    const QImage held = mw->Win()->Backdrop();
    mw->SetSkyPicture();
    EXPECT_EQ(held.pixelColor(0, 0), QColor(Qt::magenta));
    EXPECT_NE(mw->Win()->Backdrop().pixelColor(0, 0), QColor(Qt::magenta));
}

// The full-size standard sky is read only when the surface's size or the
// chosen sky changes: a preset set up again, or trajectories erased, put the
// fitted sky back from the clean copy.
TEST_F(SkyRefit, StandardSkyIsReadOnlyForANewSizeOrANewSky)
{
    mw->SetSkyPicture();
    const auto readsAfter = [](auto&& change) {
        const int before = ExplodingSuperNovaReads();
        change();
        return ExplodingSuperNovaReads() - before;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        int reads;
    };
    QImage userSky(640, 400, QImage::Format_RGB32);
    userSky.fill(Qt::darkCyan);
    const Case cases[] = {
        {"a preset set up", [&] { mw->InitCalcul(); }, 0},
        {"another preset", [&] { mw->InitCalcul(); }, 0},
        {"trajectories erased", [&] {
             mw->Win()->Backdrop().fill(Qt::magenta);
             mw->SetSkyPicture();
         }, 0},
        {"the window resized", [&] {
             mw->resize(700, 500);
             QCoreApplication::processEvents();
             mw->SetSkyPicture();
         }, 1},
        {"the user's sky chosen", [&] {
             App::instance().SkyBackgroundIsStandard = false;
             mw->SkyPict = userSky;
             mw->SetSkyPicture();
         }, 0},
        {"the standard sky chosen again", [&] {
             App::instance().SkyBackgroundIsStandard = true;
             mw->SetSkyPicture();
         }, 1},
        {"a preset set up after that", [&] { mw->InitCalcul(); }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readsAfter(c.change), c.reads) << c.what;
        const QImage fresh = FitPictureToSize(
            App::instance().SkyBackgroundIsStandard ? ExplodingSuperNova() : userSky, mw->Win()->size());
        EXPECT_EQ(mw->Win()->Backdrop(), fresh) << c.what;
        EXPECT_EQ(mw->SavedBackdrop, fresh) << c.what;
    }
}

} // namespace
