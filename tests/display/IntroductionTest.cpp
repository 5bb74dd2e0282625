/*
 * Checks the animated introduction that InitIndroduction sets up. There are four bodies whose
 * sizes and trajectory styles come from App's settings, plus a spacecraft whose side follows
 * App::SpaceCraft. The tests also follow the frames that come after. SetUp fixes a 1200 × 600
 * window, a screen factor of 1 and the first spacecraft before setting the sky picture, so the
 * pixel positions and sizes below are exact. Tests step frames with Ticks or by calling
 * Timer1_Action directly.
 */
#include "RunModelFixture.h"

#include "display/BundlePictures.h"
#include "support/ParamNames.h"

namespace {

class Introduction : public RunModelFixture {
protected:
    void SetUp() override
    {
        RunModelFixture::SetUp();
        App& app = App::instance();
        app.SetIntroductionDefaults();
        app.ScreenFactor = 1.0;
        app.SpaceCraft = 0;
        mw->resize(1200, 600);
        // This handles the pending resize, so the new window size is in effect before
        // SetSkyPicture uses it.
        QCoreApplication::processEvents();
        mw->SetSkyPicture();
    }
};

TEST_F(Introduction, SetsUpFourBodiesWithTheUserStyles)
{
    // The flag is set, and the menus and time window are shown, so the test can see
    // InitIndroduction clear or hide each of them.
    radud().CalculConditionsHaveChanged = true;
    runMenusShown = true;
    timeWindow().show();
    mw->InitIndroduction();
    const App& app = App::instance();
    EXPECT_EQ(mw->Run.Mode, 0);
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Run.NbrPlanets, 4);
    ASSERT_EQ(mw->Planet.size(), 4u);
    EXPECT_EQ(mw->Planet[0].Size, 192);
    EXPECT_EQ(mw->Planet[1].Size, 48);
    EXPECT_EQ(mw->Planet[2].Size, 32);
    EXPECT_EQ(mw->Planet[0].Traj.AColor, app.Color1);
    EXPECT_EQ(mw->Planet[1].Traj.PenSize, app.PenSize2);
    EXPECT_EQ(mw->Planet[2].Traj.Visible, app.PenVis3);
    // The fourth body, the spacecraft, leaves no trace, whatever the styles say.
    EXPECT_FALSE(mw->Planet[3].Traj.Visible);
    EXPECT_FALSE(timeWindow().isVisible());
    EXPECT_FALSE(runMenusShown);
    EXPECT_FALSE(radud().CalculConditionsHaveChanged);
}

struct CraftCase {
    std::int32_t choice;
    std::int32_t side; // with 256-pixel pictures and a screen factor of 1
};

class IntroductionCraft : public Introduction, public ::testing::WithParamInterface<CraftCase> {};

// Each choice gives its own side. A choice outside 0 to 4, such as -1, falls back to 256, the side
// of choice 0.
TEST_P(IntroductionCraft, SideOfTheChosenSpacecraft)
{
    App::instance().SpaceCraft = GetParam().choice;
    mw->InitIndroduction();
    EXPECT_EQ(mw->Planet[3].Size, GetParam().side);
}

// Out of range takes the first spacecraft.
INSTANTIATE_TEST_SUITE_P(Choices, IntroductionCraft,
                         ::testing::Values(CraftCase{0, 256}, CraftCase{1, 512}, CraftCase{2, 512},
                                           CraftCase{3, 384}, CraftCase{4, 256}, CraftCase{-1, 256}),
                         [](const auto& info) { return "Choice" + CaseName(std::to_string(info.param.choice)); });

TEST_F(Introduction, FirstFrameStartsTheSpacecraftFromTheCentre)
{
    mw->InitIndroduction();
    Go();
    Ticks(1);
    EXPECT_EQ(mw->Planet[3].Pos, TPt(603, 298));
    EXPECT_EQ(mw->Run.SngVx, 1);
    EXPECT_EQ(mw->Run.SngVy, 1);
    EXPECT_EQ(mw->Run.Index, 1);
    EXPECT_TRUE(mw->Run.TimerMayGo);
    for (const TPlanet& body : mw->Planet) {
        EXPECT_TRUE(body.PixShape->isVisible());
        // After a frame, each body's last position equals its current one.
        EXPECT_EQ(body.LastPos, body.Pos);
    }
}

TEST_F(Introduction, KeepsItsFourBodiesInsideTheWindow)
{
    mw->InitIndroduction();
    Go();
    const int w = mw->Win()->width();
    const int h = mw->Win()->height();
    // ASSERT stops at the first body outside the open interval (0, w) × (0, h) and reports which
    // body left and on which frame.
    for (int frame = 0; frame < 1500; ++frame) {
        mw->Timer1_Action();
        for (std::size_t i = 0; i < mw->Planet.size(); ++i) {
            const TPt& p = mw->Planet[i].Pos;
            ASSERT_TRUE(p.x > 0 && p.x < w && p.y > 0 && p.y < h) << "body " << i << " frame " << frame;
        }
    }
    EXPECT_EQ(mw->Run.Index, 1500);
}

TEST_F(Introduction, PlanetsFollowTheirNestedOrbits)
{
    mw->InitIndroduction();
    Go();
    Ticks(1);
    const double h = mw->Win()->height();
    const TPt centre(600, 300);
    for (int frame = 0; frame < 100; ++frame) {
        const TPt& p0 = mw->Planet[0].Pos;
        const TPt& p1 = mw->Planet[1].Pos;
        const TPt& p2 = mw->Planet[2].Pos;
        // On the ellipse of half-axes h/2 and h/5 about the centre.
        const double ex = (p0.x - centre.x) / (h / 2);
        const double ey = (p0.y - centre.y) / (h / 5);
        // On the ellipse, the normalised coordinates satisfy ex² + ey² = 1. The 0.03 tolerance
        // allows for positions held as whole pixels.
        EXPECT_NEAR(ex * ex + ey * ey, 1.0, 0.03);
        // Planet 1 circles planet 0 at h/5, and planet 2 circles planet 1 at h/15; each is allowed
        // 1.5 pixels of rounding.
        EXPECT_NEAR(std::hypot(p1.x - p0.x, p1.y - p0.y), h / 5, 1.5);
        EXPECT_NEAR(std::hypot(p2.x - p1.x, p2.y - p1.y), h / 15, 1.5);
        Ticks(1);
    }
}

TEST_F(Introduction, SpacecraftBouncesOffAnEdge)
{
    mw->InitIndroduction();
    Go();
    Ticks(1);
    // Just inside the right-hand limit, moving right.
    const std::int32_t limit = 1200 - 128;
    mw->Planet[3].Pos.Set(limit - 2, 300);
    Ticks(1); // to limit + 1: beyond, so it turns
    EXPECT_EQ(mw->Planet[3].Pos.x, limit + 1);
    EXPECT_EQ(mw->Run.SngVx, -1);
    Ticks(1);
    // Starting from limit − 2, the spacecraft moves 3 to the right and reaches limit + 1. Now
    // reversed, it moves 3 back to limit − 2.
    EXPECT_EQ(mw->Planet[3].Pos.x, limit - 2);
}

TEST_F(Introduction, ReplayStartsAgainFromFrameZero)
{
    mw->InitIndroduction();
    Go();
    Ticks(10);
    mw->InitIndroduction();
    EXPECT_EQ(mw->Run.Index, 0);
    EXPECT_EQ(mw->Planet.size(), 4u);
    // A preset replaces the four bodies by three.
    mw->StartCriss();
    EXPECT_EQ(mw->Planet.size(), 3u);
    // Starting a preset shows the run menus that the introduction hid.
    EXPECT_TRUE(runMenusShown);
}

} // namespace
