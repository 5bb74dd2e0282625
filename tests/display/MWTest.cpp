/*
 * Checks the main window outside a run. MW::instance() hands out one shared window, made hidden on
 * first use, and the first MW the program makes becomes that shared one. A new MW starts from the
 * initial run state with its 1 ms timer stopped, and closing is not cancelled. The MWSky tests
 * check that SetSkyPicture, a resize and DoResize fit the standard or the user's sky to the
 * drawing surface. They also check that SavedBackdrop stays the clean copy that wipes drawn
 * trajectories, and that a missing user sky leaves the backdrop as it was.
 */
#include "MWFixture.h"

#include "display/BundlePictures.h"
#include "display/SkyBackdrop.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

TEST(MWInstance, OneSharedHiddenWindow)
{
    // The window made here is kept for the program's whole run: it goes at
    // the end, so later tests can make the program's window themselves.
    ASSERT_EQ(MW::existingInstance(), nullptr) << "another main window is still alive";
    // The unique_ptr takes ownership of the shared window, so the window is deleted when this test
    // ends.
    const std::unique_ptr<MW> first(&MW::instance());
    EXPECT_EQ(first.get(), &MW::instance());
    EXPECT_TRUE(first->isHidden());
    EXPECT_NE(first->Win(), nullptr);
    EXPECT_NE(first->Timer1(), nullptr);
}

TEST(MWInstance, TheWindowTheProgramMakesFirstIsTheSharedOne)
{
    // Only a fresh process has no window yet: the check runs in a new run
    // of this program that runs nothing else, and reports by its exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process; making a second MW must leave the shared instance
    // pointing at the first.
    EXPECT_EXIT(
        {
            MW programWindow;
            const bool programWindowShared = &MW::instance() == &programWindow;
            MW later;
            const bool stillShared = &MW::instance() == &programWindow;
            std::exit(programWindowShared && stillShared ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MWInstance, StartsWithTheInitialRunState)
{
    runState() = RunState{};
    radud().CalculConditionsHaveChanged = true;
    MW w;
    // Constructing a window clears the changed-conditions flag set just above.
    EXPECT_FALSE(radud().CalculConditionsHaveChanged);
    EXPECT_TRUE(w.Run.TimerMayGo);
    EXPECT_EQ(w.Run.Index, 0);
    EXPECT_EQ(w.Run.Mode, 0);
    EXPECT_TRUE(w.Planet.empty());
    EXPECT_EQ(w.Run.Phi.size(), 4u);
    EXPECT_FALSE(w.DragIsOn);
    EXPECT_FALSE(w.Echelle.has_value());
    EXPECT_TRUE(w.PictPlanet[0].isNull());
    // The timer is set to repeat every millisecond as a precise timer, but it is not started.
    EXPECT_EQ(w.Timer1()->interval(), 1);
    EXPECT_EQ(w.Timer1()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(w.Timer1()->isSingleShot());
    EXPECT_FALSE(w.Timer1()->isActive());
}

TEST(MWInstance, CloseFollowsTheApplicationsAnswerWhateverTheArgument)
{
    MW w;
    // Both arguments give false, so the close is not cancelled, and a real close event is
    // accepted.
    EXPECT_FALSE(w.Event_CancelClose(true));
    EXPECT_FALSE(w.Event_CancelClose(false));
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
    EXPECT_TRUE(close.isAccepted());
}

using MWSky = MWFixture;

TEST_F(MWSky, StandardSkyFillsTheSurfaceCroppedAboutItsCentre)
{
    mw->SetSkyPicture();
    const QImage& backdrop = mw->Win()->Backdrop();
    ASSERT_EQ(backdrop.size(), mw->Win()->size());
    // The standard sky is ExplodingSuperNova fitted to the surface, and SavedBackdrop starts equal
    // to it.
    EXPECT_EQ(backdrop, FitPictureToSize(ExplodingSuperNova(), mw->Win()->size()));
    EXPECT_EQ(mw->SavedBackdrop, backdrop);
}

TEST_F(MWSky, SetSkyPictureErasesTheTrajectories)
{
    mw->SetSkyPicture();
    const QImage clean = mw->SavedBackdrop;
    mw->NewPlanet(0, Moon_256x256(), 32, TColor());
    mw->Planet[0].LastPos.Set(10, 10);
    mw->Planet[0].Pos.Set(300, 200);
    mw->DrawTrajectoriesOnBackDrop();
    // Drawing a segment changed the backdrop; SetSkyPicture restores it from a fresh fit.
    EXPECT_NE(mw->Win()->Backdrop(), clean);
    mw->SetSkyPicture();
    EXPECT_EQ(mw->Win()->Backdrop(), clean);
    EXPECT_EQ(mw->SavedBackdrop, mw->Win()->Backdrop());
}

TEST_F(MWSky, ResizeFitsTheSkyAnewAndKeepsTheBodies)
{
    mw->NewPlanet(0, Moon_256x256(), 32, TColor());
    mw->Planet[0].LastPos.Set(10, 10);
    mw->Planet[0].Pos.Set(300, 200);
    mw->DrawTrajectoriesOnBackDrop();
    // The resize refits the sky, so the segment drawn before it is gone, while the body keeps its
    // position.
    mw->resize(700, 500);
    QCoreApplication::processEvents();
    ASSERT_EQ(mw->Win()->Backdrop().size(), mw->Win()->size());
    EXPECT_EQ(mw->Win()->Backdrop(), FitPictureToSize(ExplodingSuperNova(), mw->Win()->size()));
    EXPECT_EQ(mw->Planet[0].Pos, TPt(300, 200));
}

TEST_F(MWSky, MissingUserSkyKeepsTheBackdrop)
{
    mw->SetSkyPicture();
    const QImage before = mw->Win()->Backdrop();
    App::instance().SkyBackgroundIsStandard = false;
    mw->SkyPict = QImage();
    // With a user sky chosen but none loaded, SetSkyPicture changes neither image.
    mw->SetSkyPicture();
    EXPECT_EQ(mw->Win()->Backdrop(), before);
    EXPECT_EQ(mw->SavedBackdrop, before);
    App::instance().SkyBackgroundIsStandard = true;
}

TEST_F(MWSky, MissingUserSkyAfterAResizeKeepsTheOldBackdropOneToOne)
{
    mw->SetSkyPicture();
    const QImage before = mw->Win()->Backdrop();
    App::instance().SkyBackgroundIsStandard = false;
    mw->SkyPict = QImage();
    mw->resize(900, 700);
    QCoreApplication::processEvents();
    const QSize surface = mw->Win()->size();
    ASSERT_NE(surface, before.size());
    EXPECT_EQ(mw->Win()->Backdrop(), before);
    // The clean copy has the surface's size and holds the old backdrop
    // unscaled in its top-left corner; the rest stays blank.
    ASSERT_EQ(mw->SavedBackdrop.size(), surface);
    EXPECT_EQ(mw->SavedBackdrop.copy(before.rect()), before);
    // The bottom-right pixel lies outside the old backdrop and is black.
    EXPECT_EQ(QColor(mw->SavedBackdrop.pixel(surface.width() - 1, surface.height() - 1)), QColor(Qt::black));
    App::instance().SkyBackgroundIsStandard = true;
}

TEST_F(MWSky, UserSkyIsUsedWhenChosen)
{
    App::instance().SkyBackgroundIsStandard = false;
    mw->SkyPict = QImage(50, 50, QImage::Format_RGB32);
    mw->SkyPict.fill(QColor(1, 2, 3));
    // DoResize fits the 50 x 50 user picture to the surface, and its single colour shows at the
    // corner.
    mw->DoResize();
    EXPECT_EQ(QColor(mw->Win()->Backdrop().pixel(0, 0)), QColor(1, 2, 3));
    App::instance().SkyBackgroundIsStandard = true;
}

TEST_F(MWSky, SetBgkPictureWithNullKeepsTheCanvas)
{
    SkySurface canvas;
    canvas.resize(120, 80);
    // A null picture gives the canvas no backdrop; a 300 x 100 picture is fitted to the canvas's
    // 120 x 80.
    mw->SetBgkPicture(QImage(), canvas);
    EXPECT_FALSE(canvas.HasBackdrop());
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    mw->SetBgkPicture(picture, canvas);
    EXPECT_EQ(canvas.Backdrop().size(), QSize(120, 80));
}

} // namespace
