#include "ProgramFixture.h"

#include "files/PreferencesFile.h"
#include "files/PreferencesRecord.h"
#include "recent/OpenRecentModule_200.h"
#include "support/ProcessLocale.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// How many pixels of the backdrop took `colour` between two pictures of it.
int PixelsTurned(const QImage& before, const QImage& after, const QColor& colour)
{
    int count = 0;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (now == wanted && before.pixel(x, y) != wanted)
                ++count;
        }
    }
    return count;
}

class ConditionsFileProgramTest : public ProgramTest {
protected:
    // The figure-eight, its pens changed in the conditions dialog,
    // saved under name in the conditions folder; the path.
    QString SaveFigureEight(const char* name)
    {
        answerConditions = [](CIModifDlg& dialog) {
            dialog.PenSize2 = 4;
            dialog.PenVis3 = false;
        };
        Command("CIChencinerMenu");
        answerConditions = nullptr;
        files.answer = QDir(App::instance().AppFolderCI).filePath(QString::fromLatin1(name));
        Command("SaveCIMenu");
        // The menus follow the conditions folder at the next set-up.
        Command("CILagrangeMenu");
        return files.answer;
    }

    // The figure-eight as the file holds it, in the window, with the file's
    // pen widths and visibility (the colours are the run's own).
    void ExpectFigureEightFromTheFile(const QString& path)
    {
        EXPECT_EQ(window().Run.Mode, 1);
        EXPECT_EQ(window().Run.Index, 0);
        EXPECT_EQ(window().Run.Time, 0.0);
        EXPECT_FALSE(window().Timer1()->isActive()) << "the new run waits for Go";
        EXPECT_FALSE(CompteurWin::instance().isVisible());
        EXPECT_EQ(CompteurWin::instance().LabelCondition()->text(), App::instance().CondFileName);
        EXPECT_TRUE(App::instance().CondFileName.contains(QFileInfo(path).baseName()));
        DataPlanets figureEight;
        RunState run;
        figureEight.InitChenciner(run);
        ASSERT_EQ(window().Planet.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Near(SpriteCentre(i), ExpectedPixel(figureEight.xInit[2 * i],
                                                            figureEight.xInit[2 * i + 1],
                                                            figureEight.SkyWidth)))
                << "body " << i;
        EXPECT_EQ(window().Planet[0].Traj.PenSize, 1);
        EXPECT_EQ(window().Planet[1].Traj.PenSize, 4);
        EXPECT_TRUE(window().Planet[1].Traj.Visible);
        EXPECT_FALSE(window().Planet[2].Traj.Visible);
    }
};

TEST_F(ConditionsFileProgramTest, SavedFileReopenedFromTheRecentListRunsWithItsTrajectories)
{
    const QString path = SaveFigureEight("figure eight.txt");
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(messages.shown.isEmpty());

    // Read once through From file, which puts it at the top of the list.
    Command("CIFromFileMenu");
    ExpectFigureEightFromTheFile(path);

    // Something else in between, with the preset's own trajectories.
    Command("CIChencinerMenu");
    Command("ToolGo");
    Steps(5);
    ASSERT_EQ(window().Planet[1].Traj.PenSize, 1);

    ASSERT_TRUE(Item("MenuOpenRecent")->isVisible());
    ASSERT_TRUE(Item("SubMenu0")->text().endsWith("figure eight.txt"));
    Command("SubMenu0");
    ExpectFigureEightFromTheFile(path);
    EXPECT_TRUE(messages.shown.isEmpty());

    // The run goes, drawing with the file's pens.
    const QImage clean = window().Win()->Backdrop().copy();
    Command("ToolGo");
    Steps(60);
    EXPECT_EQ(window().Run.Index, 60);
    const QImage drawn = window().Win()->Backdrop();
    const int thin = PixelsTurned(clean, drawn, window().Planet[0].Traj.AColor);
    const int thick = PixelsTurned(clean, drawn, window().Planet[1].Traj.AColor);
    EXPECT_GT(thin, 20) << "body 0 draws its trajectory";
    EXPECT_GT(thick, 2 * thin) << "body 1's pen of 4 draws a broader line than body 0's pen of 1";
    EXPECT_EQ(PixelsTurned(clean, drawn, window().Planet[2].Traj.AColor), 0)
        << "body 2's trajectory is hidden";
}

class SuggestedNameProgramTest : public ConditionsFileProgramTest,
                                 public ::testing::WithParamInterface<const char*> { };

// Saved under the name the dialog suggests, whose date and time the
// system's locale writes (with points in German), reopened and run: the
// time window names the conditions by the whole name, less ".txt".
TEST_P(SuggestedNameProgramTest, NameIsShownWholeAfterReopening)
{
    ProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.Installed());
    Command("CIChencinerMenu");
    files.takeSuggestedName = true;
    Command("SaveCIMenu");
    files.takeSuggestedName = false;
    ASSERT_TRUE(messages.shown.isEmpty());
    const QString suggested = files.asked.last().section(u'|', 2);
    ASSERT_TRUE(suggested.startsWith("Inits(") && suggested.endsWith(").txt")) << suggested.toStdString();

    files.answer = QDir(App::instance().AppFolderCI).filePath(suggested);
    ASSERT_TRUE(QFileInfo::exists(files.answer));
    Command("CIFromFileMenu");
    Command("ToolGo");
    Steps(2);
    EXPECT_TRUE(CompteurWin::instance().isVisible());
    EXPECT_EQ(CompteurWin::instance().LabelCondition()->text(), suggested.chopped(4));
}

INSTANTIATE_TEST_SUITE_P(Locales, SuggestedNameProgramTest,
    ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"),
    [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST_F(ConditionsFileProgramTest, DeletingTheRecentEntriesEmptiesTheSubmenuForGood)
{
    SaveFigureEight("kept.txt");
    Command("CIFromFileMenu");
    ASSERT_TRUE(Item("MenuOpenRecent")->isVisible());

    Command("MenuSuppress");
    EXPECT_FALSE(Item("MenuOpenRecent")->isVisible());
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(Item(QStringLiteral("SubMenu%1").arg(i).toLatin1().constData())->isVisible());

    PreferencesRecord stored;
    ASSERT_EQ(ReadPreferencesFile(App::instance().PrefFile, stored, 0).status,
              PreferencesFileRead::Status::Ok);
    EXPECT_TRUE(stored.RecentPaths.isEmpty());

    Start();
    EXPECT_FALSE(Item("MenuOpenRecent")->isVisible());
    EXPECT_EQ(OpenRecentModule_200::instance().NbrRecents, 0);
}

} // namespace
