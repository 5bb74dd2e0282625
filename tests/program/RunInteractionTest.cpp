#include "ProgramFixture.h"

#include "engine/RungeMod.h"

#include <QImageReader>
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

} // namespace
