#include "ProgramFixture.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "dialogs/CIModifWindow.h"
#include "dialogs/CIWinDlgWindow.h"
#include "engine/RungeMod.h"
#include "i18n/RadudBasic.h"
#include "support/OkRefusal.h"
#include "support/ProcessLocale.h"
#include "support/RecordingFieldMessages.h"
#include "support/WorkWhenShown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A run stopped by the user and then changed through the program's own
// windows: the conditions dialog, the body editor, a saved file.
class ChangesToAStoppedRun : public ProgramTest {
protected:
    void TearDown() override
    {
        CIModifWindow::ExecHook = nullptr;
        ProgramTest::TearDown();
    }

    static void Type(CEditNum* field, const QString& text)
    {
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), text);
    }

    // A press on body i opens the body editor's own window, which `user`
    // works as it is shown.
    void EditBody(int i, const std::function<void(CIWinDlgWindow&)>& user)
    {
        CIWinDlg::ShowModalHook = nullptr;
        CIWinDlgWindow& editor = CIWinDlgWindow::shared();
        const WorkWhenShown work(editor, [&] { user(editor); });
        TSprite* sprite = window().Planet[static_cast<std::size_t>(i)].PixShape.get();
        QTest::mouseClick(sprite, Qt::LeftButton, Qt::NoModifier, sprite->rect().center());
        RunPosted();
        ASSERT_EQ(work.Runs(), 1) << "the press opened the body editor";
        ASSERT_FALSE(editor.isVisible());
    }

    // The conditions dialog's own window, worked by `user` as it is shown.
    void ChangeConditions(std::function<void(CIModifWindow&)> user)
    {
        CIModifDlg::ShowModalHook = nullptr;
        CIModifWindow::ExecHook = std::move(user);
        Command("CIModMenu");
        CIModifWindow::ExecHook = nullptr;
    }

    void StopAfter(int steps)
    {
        Command("ToolGo");
        Steps(steps);
        Command("ToolStop");
    }

    static StateArray State()
    {
        StateArray s;
        std::copy_n(rungeMod().yn.begin(), kStateSize, s.begin());
        return s;
    }

    static std::string TimeLine() { return CompteurWin::instance().EFTime()->text().toStdString(); }
};

struct Language {
    const char* locale;
    int langage;
    char mark;          // the decimal mark of the locale
    const char* years;

    friend void PrintTo(const Language& l, std::ostream* os) { *os << l.locale; }
};

class TimeLineAfterOk : public ChangesToAStoppedRun, public ::testing::WithParamInterface<Language> {};

// The Pythagorean problem stopped, its sky widened in the conditions
// dialog: the run goes on from its own time, which the time line keeps
// showing in the user's language and number format.
TEST_P(TimeLineAfterOk, ShowsTheRunsOwnTime)
{
    const Language language = GetParam();
    ProcessLocale locale(language.locale);
    ASSERT_TRUE(locale.Installed());
    radud().Langage = language.langage;
    radud().SetLangage();
    Command("PythagoreMenu");
    Command("ToolGo");
    for (int i = 0; i < 5000 && window().Run.Time < 2.5; ++i)
        window().Timer1_Action();
    Command("ToolStop");
    const double time = window().Run.Time;
    ASSERT_GE(time, 2.5);
    const std::string stopped = TimeLine();

    ChangeConditions([](CIModifWindow& dialog) {
        Type(dialog.CEFSkySize(), "16");
        QTest::mouseClick(dialog.PBOk(), Qt::LeftButton);
    });
    ASSERT_EQ(dataPlanets().SkyWidth, 16.0);
    EXPECT_FALSE(window().Timer1()->isActive());
    EXPECT_EQ(window().Run.Time, time);
    std::string expected = "T = " + std::string(QString::asprintf("%06.2f", time).toStdString()) + language.years;
    std::replace(expected.begin(), expected.end(), '.', language.mark);
    EXPECT_EQ(TimeLine(), expected);
    EXPECT_EQ(TimeLine(), stopped);

    // Go goes on from there.
    Command("ToolGo");
    Steps(1);
    EXPECT_GT(window().Run.Time, time);
    radud().Langage = 0;
    radud().SetLangage();
}

INSTANTIATE_TEST_SUITE_P(Languages, TimeLineAfterOk,
                         ::testing::Values(Language{"en_US.UTF-8", 0, '.', " years"},
                                           Language{"fr_FR.UTF-8", 1, ',', " ans"},
                                           Language{"de_DE.UTF-8", 2, ',', " Jahre"}),
                         [](const auto& info) { return std::string(info.param.locale).substr(0, 5); });

// The figure-eight stopped, Jupiter made three times as heavy in the body
// editor, run on and stopped again, the conditions saved: the file, read
// back and run, gives the motion that followed the edit, step for step,
// and its search for a period starts where the edited run's started again.
TEST_F(ChangesToAStoppedRun, ConditionsSavedAfterAnEditGiveTheMotionThatFollowedIt)
{
    // The fixed step: both runs below take the very same steps.
    answerConditions = [](CIModifDlg& dialog) {
        dialog.MethodeDeCalcul = 0;
        dialog.PasInitial = 0.002;
    };
    Command("CIChencinerMenu");
    answerConditions = nullptr;
    StopAfter(400);

    EditBody(0, [](CIWinDlgWindow& editor) {
        Type(editor.CombiEditNumStd1()->EditNumC(), "3");
        QTest::mouseClick(editor.PBOk(), Qt::LeftButton);
    });
    ASSERT_EQ(dataPlanets().Masse[0], 3.0);
    const BodyArray masses = dataPlanets().Masse;
    const StateArray edited = State();
    const std::vector<TPtDbl> searchFrom = window().Run.PPosInit;
    EXPECT_EQ(dataPlanets().xInit, edited) << "the edited state is the initial conditions at once";

    StopAfter(300);
    const StateArray ranOn = State();
    files.answer = QDir(App::instance().AppFolderCI).filePath("heavier Jupiter.txt");
    Command("SaveCIMenu");
    // The menus follow the conditions folder at the next set-up.
    Command("CILagrangeMenu");
    Command("CIFromFileMenu");
    ASSERT_TRUE(messages.shown.isEmpty());

    EXPECT_EQ(window().Run.Index, 0);
    EXPECT_EQ(State(), edited);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(dataPlanets().Masse[i], masses[i]) << "body " << i;
    EXPECT_EQ(window().Run.PPosInit, searchFrom);
    StopAfter(300);
    EXPECT_EQ(State(), ranOn);
}

struct BodyEdit {
    const char* name;
    const char* field;  // the editor's control, by its name
    const char* typed;
    bool motion;        // the edit changes the motion

    friend void PrintTo(const BodyEdit& e, std::ostream* os) { *os << e.name; }
};

class BodyEditKinds : public ChangesToAStoppedRun, public ::testing::WithParamInterface<BodyEdit> {};

// The figure-eight found periodic and stopped, then one property of Jupiter
// changed in the real editor. A new mass, position or velocity is a new
// motion: the present state becomes the initial conditions, the search for
// a period begins again from it, and Save writes that start. A new radius
// changes the picture only: the start, the period found and the file's
// start stay.
TEST_P(BodyEditKinds, OnlyANewMotionStartsAgainFromTheEdit)
{
    const BodyEdit edit = GetParam();
    StopTheFigureEightOncePeriodic();
    const StateArray start = dataPlanets().xInit;
    const std::vector<TPtDbl> searchedFrom = window().Run.PPosInit;

    EditBody(0, [&edit](CIWinDlgWindow& editor) {
        CombiEditNum* field = editor.findChild<CombiEditNum*>(QString::fromLatin1(edit.field));
        ASSERT_NE(field, nullptr);
        Type(field->EditNumC(), QString::fromLatin1(edit.typed));
        QTest::mouseClick(editor.PBOk(), Qt::LeftButton);
    });
    RunPosted();
    const StateArray edited = State();
    const QString periodLine = CompteurWin::instance().LabelPeriodic()->text();
    if (edit.motion) {
        EXPECT_EQ(dataPlanets().xInit, edited);
        EXPECT_NE(dataPlanets().xInit, start);
        EXPECT_FALSE(window().Run.MotionIsPeriodic);
        EXPECT_NE(window().Run.PPosInit, searchedFrom);
        EXPECT_EQ(periodLine, radud().texts().LookingForPeriodicMotion);
    } else {
        EXPECT_EQ(dataPlanets().xInit, start);
        EXPECT_TRUE(window().Run.MotionIsPeriodic);
        EXPECT_EQ(window().Run.PPosInit, searchedFrom);
        EXPECT_EQ(periodLine, radud().texts().PeriodicMotion);
        EXPECT_EQ(dataPlanets().Radius[0], 2.0);
    }

    files.answer = QDir(App::instance().AppFolderCI).filePath("edited.txt");
    Command("SaveCIMenu");
    Command("CILagrangeMenu");
    Command("CIFromFileMenu");
    ASSERT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(State(), edit.motion ? edited : start) << "the saved file starts where the motion did";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BodyEditKinds,
    ::testing::Values(BodyEdit{"Mass", "CombiEditNumStd1", "3", true},
                      BodyEdit{"X", "CombiEditNumLR1", "0.9", true},
                      BodyEdit{"Y", "CombiEditNumUD1", "0.1", true},
                      BodyEdit{"Vx", "CombiEditNumLR2", "0.5", true},
                      BodyEdit{"Vy", "CombiEditNumUD2", "0.5", true},
                      BodyEdit{"Radius", "CombiEditNumStd2", "2", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EditorField {
    const char* name;
    CEditNum* (*field)(const CIWinDlgWindow&);
    const char* typed;
    const char* message;

    friend void PrintTo(const EditorField& f, std::ostream* os) { *os << f.name; }
};

class BodyEditorOutOfRange : public ChangesToAStoppedRun, public ::testing::WithParamInterface<EditorField> {};

// A value a field of the body editor calls out of range is refused at OK:
// one message naming the limit, the editor stays open on that field, its
// text selected; Escape then closes it and the run is as it was.
TEST_P(BodyEditorOutOfRange, IsRefusedAndEscapeLeavesTheRunAsItWas)
{
    const EditorField row = GetParam();
    Command("CIChencinerMenu");
    StopAfter(20);
    const DataPlanets before = dataPlanets();
    const StateArray state = State();
    const std::int32_t size = window().Planet[0].Size;
    RecordingFieldMessages fieldMessages;
    OkRefusal refusal;
    EditBody(0, [&](CIWinDlgWindow& editor) {
        CEditNum* field = row.field(editor);
        Type(field, QString::fromLatin1(row.typed));
        fieldMessages.clear();
        refusal = PressOkOver(editor, *editor.PBOk(), *field);
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    EXPECT_TRUE(refusal.Holds());
    ASSERT_EQ(fieldMessages.messages.size(), 1);
    EXPECT_EQ(fieldMessages.messages[0], QString::fromLatin1(row.message));
    EXPECT_EQ(dataPlanets().Masse, before.Masse);
    EXPECT_EQ(dataPlanets().Radius, before.Radius);
    EXPECT_EQ(dataPlanets().xInit, before.xInit);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(window().Planet[0].Size, size);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BodyEditorOutOfRange,
    ::testing::Values(
        EditorField{"Mass", [](const CIWinDlgWindow& e) { return e.CombiEditNumStd1()->EditNumC(); }, "20",
                    "The value (2.000000e+01) is greater than the maximum allowed (1.000000e+01)"},
        EditorField{"Radius", [](const CIWinDlgWindow& e) { return e.CombiEditNumStd2()->EditNumC(); }, "7",
                    "The value (7.000000e+00) is greater than the maximum allowed (5.000000e+00)"},
        EditorField{"X", [](const CIWinDlgWindow& e) { return e.CombiEditNumLR1()->EditNumC(); }, "2",
                    "The value (2.000000e+00) is greater than the maximum allowed (1.250000e+00)"},
        EditorField{"Y", [](const CIWinDlgWindow& e) { return e.CombiEditNumUD1()->EditNumC(); }, "-2",
                    "The value (-2.000000e+00) is less than the minimum allowed (-1.250000e+00)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
