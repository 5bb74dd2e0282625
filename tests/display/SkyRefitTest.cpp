#include "MWFixture.h"

#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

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

} // namespace
