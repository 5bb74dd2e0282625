#include "ProgramFixture.h"

#include "dialogs/AskPictureDlgWindow.h"
#include "engine/RungeMod.h"
#include "i18n/RadudBasic.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// The smallest rectangle holding every pixel that differs between two
// pictures of the same size; with a colour, every pixel that took it.
QRect ChangedArea(const QImage& before, const QImage& after, const QColor& colour = QColor())
{
    QRect area;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (before.pixel(x, y) != now && (!colour.isValid() || now == colour.rgb()))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

std::string Text(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") "
        + std::to_string(r.width()) + " x " + std::to_string(r.height());
}

// The mean difference of the colour channels of two pictures over a rectangle.
double MeanDifference(const QImage& a, const QImage& b, const QRect& area)
{
    double sum = 0.0;
    int n = 0;
    const QRect inside = area & a.rect() & b.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                + std::abs(p.blue() - q.blue());
            n += 3;
        }
    }
    return n ? sum / n : 0.0;
}

TEST_F(ProgramTest, StopThenGoContinuesEveryTrailWhereItStopped)
{
    Command("CIChencinerMenu");
    Command("ToolGo");
    Steps(25);
    Command("ToolStop");
    const int index = window().Run.Index;
    const double time = window().Run.Time;
    std::vector<QPoint> stoppedAt;
    for (const TPlanet& body : window().Planet)
        stoppedAt.push_back(QPoint(body.Pos.x, body.Pos.y));
    const QImage before = window().Win()->Backdrop().copy();

    Command("ToolGo");
    EXPECT_EQ(window().Run.Index, index) << "Go continues the run";
    for (const TPlanet& body : window().Planet)
        EXPECT_TRUE(body.PixShape->isVisible());
    Steps(1);
    EXPECT_GT(window().Run.Time, time);

    // Each body's new piece of trajectory, in its own colour, runs from
    // where it stopped to where it is now, and nothing else was drawn.
    const QImage after = window().Win()->Backdrop();
    QRect all;
    for (std::size_t i = 0; i < window().Planet.size(); ++i) {
        SCOPED_TRACE(i);
        const TPlanet& body = window().Planet[i];
        const int reach = body.Traj.PenSize / 2 + 2;
        const QRect expected = QRect(stoppedAt[i], QPoint(body.Pos.x, body.Pos.y))
                                   .normalized()
                                   .adjusted(-reach, -reach, reach, reach);
        all |= expected;
        const QRect drawn = ChangedArea(before, after, body.Traj.AColor);
        EXPECT_FALSE(drawn.isEmpty()) << "the trajectory went on";
        EXPECT_TRUE(expected.contains(drawn)) << "the trajectory jumped: " << Text(drawn) << " outside " << Text(expected);
    }
    const QRect changed = ChangedArea(before, after);
    EXPECT_TRUE(all.contains(changed)) << Text(changed) << " outside " << Text(all);
}

TEST_F(ProgramTest, PressOnABodyOpensTheEditorAndTheAnswerGoesIntoTheRun)
{
    Command("CILagrangeMenu");
    Command("ToolGo");
    Steps(5);
    const int body = 1;
    const TPtDbl shownPosition = window().Planet[body].PPos;
    const std::int32_t sizeBefore = window().Planet[body].Size;
    int editedIndex = -1;
    TPtDbl editedPosition;
    answerEditor = [&](CIWinDlg& editor) {
        editedIndex = editor.Index;
        editedPosition = editor.XPPos;
        editor.XPPos = TPtDbl(0.5, 0.25);
        editor.XVVit = TPtDbl(0.0, 0.0);
        editor.XMass = 2.0;
        editor.XRadius = 2.0;
        editor.IsOk = true;
    };

    TSprite* sprite = window().Planet[body].PixShape.get();
    QTest::mousePress(sprite, Qt::LeftButton, Qt::NoModifier, sprite->rect().center());
    QTest::mouseRelease(sprite, Qt::LeftButton, Qt::NoModifier, sprite->rect().center());
    RunPosted();

    ASSERT_EQ(editorShown, 1) << "the press opened the body editor";
    EXPECT_EQ(editedIndex, body);
    EXPECT_EQ(editedPosition.xx, shownPosition.xx);
    EXPECT_EQ(editedPosition.yy, shownPosition.yy);

    // The run holds the answer: the body, its mass, its picture, the
    // integrator's state.
    EXPECT_EQ(window().Planet[body].PPos.xx, 0.5);
    EXPECT_EQ(window().Planet[body].PPos.yy, 0.25);
    EXPECT_EQ(dataPlanets().Masse[body], 2.0);
    EXPECT_EQ(rungeMod().yn[2 * body], 0.5);
    EXPECT_EQ(rungeMod().yn[2 * body + 1], 0.25);
    EXPECT_EQ(rungeMod().yn[6 + 2 * body], 0.0);
    EXPECT_GT(window().Planet[body].Size, sizeBefore);
    EXPECT_TRUE(Near(SpriteCentre(body), ExpectedPixel(0.5, 0.25, dataPlanets().SkyWidth)));

    // The next step starts from the edited body, at rest.
    EXPECT_TRUE(window().Timer1()->isActive());
    Steps(1);
    const TPtDbl moved = window().Planet[body].PPos;
    EXPECT_LT(std::hypot(moved.xx - 0.5, moved.yy - 0.25), 0.01);
}

// The figure-eight found periodic and stopped; a body made three times
// heavier makes another motion, which has no period yet.
TEST_F(ProgramTest, AnEditedBodyStartsTheSearchForAPeriodAgain)
{
    StopTheFigureEightOncePeriodic();
    const CompteurWin& lines = CompteurWin::instance();

    answerEditor = [](CIWinDlg& editor) {
        editor.XMass = 3.0;
        editor.IsOk = true;
    };
    TSprite* sprite = window().Planet[0].PixShape.get();
    QTest::mouseClick(sprite, Qt::LeftButton, Qt::NoModifier, sprite->rect().center());
    RunPosted();
    ASSERT_EQ(editorShown, 1);
    EXPECT_FALSE(window().Run.MotionIsPeriodic);
    EXPECT_EQ(lines.LabelPeriodic()->text(), radud().texts().LookingForPeriodicMotion);
    EXPECT_TRUE(lines.LabelPeriode()->text().isEmpty());

    Command("ToolGo");
    Steps(100);
    window().ShowHeldStep();
    EXPECT_FALSE(window().Run.MotionIsPeriodic);
    EXPECT_EQ(lines.LabelPeriodic()->text(), radud().texts().LookingForPeriodicMotion);
    EXPECT_TRUE(lines.LabelPeriode()->text().isEmpty());
}

TEST_F(ProgramTest, SavedPictureShowsTheBodiesWhereTheWindowShowsThem)
{
    Command("PythagoreMenu");
    Command("ToolGo");
    Steps(40);
    Command("ToolStop");
    QTemporaryDir dir;
    files.answer = dir.filePath("sky.jpg");
    answerPicture = [](AskPictureDlg& ask) {
        ask.WithPicture = true;
        ask.IsOk = true;
    };
    Command("SavePictMenu");
    ASSERT_TRUE(messages.shown.isEmpty());

    QImageReader reader(files.answer);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    const QImage onScreen = window().Win()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sky = window().Win()->Backdrop().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), onScreen.size());
    for (std::size_t i = 0; i < window().Planet.size(); ++i) {
        const QRect body = window().Planet[i].PixShape->geometry();
        SCOPED_TRACE(i);
        // The window shows a body there, unlike the bare sky...
        ASSERT_GT(MeanDifference(onScreen, sky, body), 15.0);
        // ...and so does the picture, up to the JPEG's small losses.
        EXPECT_LT(MeanDifference(saved, onScreen, body), 6.0);
    }
}

// The save-picture dialog as the program opens it: its preview is the
// window's own canvas made small, bodies where the window shows them.
TEST_F(ProgramTest, SavePicturePreviewIsTheWindowMadeSmall)
{
    Command("PythagoreMenu");
    Command("ToolGo");
    Steps(40);
    Command("ToolStop");
    AskPictureDlgWindow dialogWindow;
    QImage withBodies;
    QImage withoutBodies;
    answerPicture = [&](AskPictureDlg& ask) {
        dialogWindow.Bind(&ask);
        dialogWindow.Event_Activate();
        dialogWindow.CBWithPlanets()->setChecked(true);
        withBodies = dialogWindow.Preview();
        dialogWindow.CBWithPlanets()->setChecked(false);
        withoutBodies = dialogWindow.Preview();
        dialogWindow.Bind(nullptr);
    };
    Command("SavePictMenu");

    const QSize surface = window().Win()->size();
    ASSERT_FALSE(withBodies.isNull());
    // The preview keeps its width of 300 and takes the surface's shape.
    EXPECT_EQ(withBodies.width(), 300);
    EXPECT_NEAR(withBodies.height(), 300.0 * surface.height() / surface.width(), 0.5);
    const auto small = [&](const QImage& full) {
        return full.convertToFormat(QImage::Format_RGB32)
            .scaled(withBodies.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage onScreen = small(window().Win()->grab().toImage());
    const QImage sky = small(window().Win()->Backdrop());
    const QImage preview = withBodies.convertToFormat(QImage::Format_RGB32);
    const QImage bare = withoutBodies.convertToFormat(QImage::Format_RGB32);
    const double scale = static_cast<double>(withBodies.width()) / surface.width();
    for (std::size_t i = 0; i < window().Planet.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect shown = window().Planet[i].PixShape->geometry();
        const QRect body(QPoint(static_cast<int>(shown.left() * scale), static_cast<int>(shown.top() * scale)),
                         QPoint(static_cast<int>(shown.right() * scale), static_cast<int>(shown.bottom() * scale)));
        // The window shows a body there, unlike the bare sky...
        ASSERT_GT(MeanDifference(onScreen, sky, body), 15.0);
        // ...and so does the preview, and without the bodies only the sky.
        EXPECT_LT(MeanDifference(preview, onScreen, body), 6.0);
        EXPECT_LT(MeanDifference(bare, sky, body), 2.0);
    }
    EXPECT_LT(MeanDifference(bare, sky, bare.rect()), 1.0);
}

} // namespace
