/*
 * Works the calculation-conditions window through its real controls during a Chenciner run and
 * checks what reaches the model and the run afterwards. Each test starts the preset, lets the
 * timer tick, and then passes a callback to UseTheWindow that clicks and types in the window.
 * ModifyCalculConditions then shows the window, and the callback works it. SetUp redirects
 * numeric-field feedback, so a refusal makes no sound and its text lands in messages. TearDown
 * undoes both redirections. The parameterized suite repeats one refusal scenario for each field,
 * limit, closing key and language.
 */
#include "RunModelFixture.h"

#include "controls/CEditNum.h"
#include "controls/NumericFieldFeedback.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/CIModifWindow.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "support/OkRefusal.h"
#include "support/ScriptedColorPicker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ostream>
#include <string>

namespace {

// The conditions window itself, worked through its controls, during a run.
class ConditionsDialogRun : public RunModelFixture {
protected:
    void SetUp() override
    {
        RunModelFixture::SetUp();
        // The beep becomes a no-op, and each message is appended to messages, so a test can count
        // and compare exactly what the user would have been told.
        numericFieldFeedback().beep = [] { };
        numericFieldFeedback().showMessage = [this](QWidget*, const QString& m) { messages << m; };
    }
    void TearDown() override
    {
        // This is cleared before the base teardown, so a hook that captured a finished test's
        // locals by reference cannot run in a later test.
        CIModifWindow::ExecHook = nullptr;
        // This restores what SetUp replaced; the message lambda there captures this, which dies
        // with the fixture.
        numericFieldFeedback() = DefaultNumericFieldFeedback();
        RunModelFixture::TearDown();
    }

    static void Type(CEditNum* field, const QString& text)
    {
        // Selecting everything first makes the typed text replace the field's content instead of
        // adding to it, so typing "6" over "5" gives "6", not "56".
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), text);
    }
    // From here on the menu's command shows the real window.
    void UseTheWindow(std::function<void(CIModifWindow&)> user)
    {
        CIModifDlg::ShowModalHook = nullptr;
        // The callback is kept until TearDown clears it, so any locals it captures by reference
        // must outlive the call to ModifyCalculConditions.
        CIModifWindow::ExecHook = std::move(user);
    }
    StateArray CurrentState() const
    {
        StateArray s;
        // Only the first kStateSize values of yn are copied, and they are compared before and
        // after the window to show the run continues from the same point.
        std::copy_n(rungeMod().yn.begin(), kStateSize, s.begin());
        return s;
    }

    QStringList messages;
};

TEST_F(ConditionsDialogRun, NewStepSkyWidthAndColourTakeEffectAndTheRunGoesOnFromTheSameState)
{
    mw->StartChenciner();
    Go();
    Ticks(10);
    const double time = mw->Run.Time;
    const StateArray state = CurrentState();
    ScriptedColorPicker picker;
    picker.answer = QColor(0, 128, 255);
    UseTheWindow([](CIModifWindow& window) {
        // The preset runs with the adaptive method, so the window opens with that choice checked,
        // and the click below switches to the fixed step.
        EXPECT_TRUE(window.RDAdaptativ()->isChecked());
        QTest::mouseClick(window.RBFixe(), Qt::LeftButton);
        Type(window.CEFStep(), "0.005");
        Type(window.CEFSkySize(), "6");
        QTest::mouseClick(window.Styles().Swatch(0), Qt::LeftButton);
        QTest::mouseClick(window.PBOk(), Qt::LeftButton);
    });
    mw->ModifyCalculConditions();
    // MethodeDeCalcul 0 is what choosing RBFixe leaves in the settings.
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, 0);
    EXPECT_EQ(mw->Run.Pas, 0.005);
    EXPECT_EQ(dataPlanets().SkyWidth, 6.0);
    EXPECT_EQ(mw->Planet[0].Traj.AColor, QColor(0, 128, 255));
    EXPECT_TRUE(mw->Timer1()->isActive());
    EXPECT_EQ(mw->Run.Time, time);
    // The unchanged time and state show that applying new conditions neither restarts nor
    // re-integrates the run.
    EXPECT_EQ(CurrentState(), state);
    Ticks(4);
    EXPECT_EQ(mw->Run.Index, 14);
    // Four ticks at the fixed step of 0.005 take Index from 10 to 14 and time forward by 4 × 0.005
    // = 0.02. The tolerance absorbs rounding in the summed steps.
    EXPECT_NEAR(mw->Run.Time, time + 0.02, 1e-12);
}

TEST_F(ConditionsDialogRun, AStepOfZeroIsRefusedAndCancelLeavesTheRunAsItWas)
{
    mw->StartChenciner();
    Go();
    Ticks(5);
    const DataPlanets before = dataPlanets();
    const QColor colour = mw->Planet[0].Traj.AColor;
    bool stayedOpen = false;
    UseTheWindow([&stayedOpen](CIModifWindow& window) {
        Type(window.CEFStep(), "0");
        QTest::mouseClick(window.PBOk(), Qt::LeftButton);
        // This is read inside the callback, before Cancel closes the window; true means OK refused
        // the zero step.
        stayedOpen = window.isVisible();
        // A valid sky width typed after the refusal checks that Cancel discards even acceptable
        // values.
        Type(window.CEFSkySize(), "9");
        QTest::mouseClick(window.PBCancel(), Qt::LeftButton);
    });
    mw->ModifyCalculConditions();
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_EQ(dataPlanets().PasInitial, before.PasInitial);
    EXPECT_EQ(dataPlanets().SkyWidth, before.SkyWidth);
    EXPECT_EQ(dataPlanets().xInit, before.xInit);
    EXPECT_EQ(mw->Planet[0].Traj.AColor, colour);
    Ticks(1);
    // One tick after five takes Index to 6, so the run was neither stopped nor restarted.
    EXPECT_EQ(mw->Run.Index, 6);
}

// One refused entry: the program's language code and the locale to show it in, whether the fixed
// step is picked first, the field, the text typed, the exact message expected, and whether Escape
// rather than Cancel closes the window.
struct OutOfRange {
    const char* name;
    int langage;
    QLocale::Language language;
    QLocale::Territory territory;
    bool fixed;                           // the fixed step is chosen first
    // This is a pointer to the window's accessor for the field, called as (window.*row.field)().
    CEditNum* (CIModifWindow::*field)() const;
    const char* typed;
    const char* message;
    bool escape;                          // else Cancel

    // This makes gtest print a failing row by its name alone instead of dumping its fields.
    friend void PrintTo(const OutOfRange& row, std::ostream* os) { *os << row.name; }
};

class ConditionsDialogOutOfRange : public ConditionsDialogRun,
                                   public ::testing::WithParamInterface<OutOfRange> {};

// A value its field calls out of range is refused at OK as a step of 0 is:
// one message naming the limit, in the user's language and number format;
// the window stays open on that field, its text selected; Cancel or Escape
// then close it without a check, and nothing is applied.
TEST_P(ConditionsDialogOutOfRange, OkRefusesItAndNothingIsApplied)
{
    const OutOfRange& row = GetParam();
    // Both the default locale and the program's language are set, because the expected German
    // message changes its words and also uses a comma as the decimal separator.
    QLocale::setDefault(QLocale(row.language, row.territory));
    radud().Langage = row.langage;
    radud().SetLangage();
    mw->StartChenciner();
    // The flag is cleared after the preset has started, so a true seen later could only come from
    // the window.
    radud().CalculConditionsHaveChanged = false;
    Go();
    Ticks(5);
    const DataPlanets before = dataPlanets();
    const double pas = mw->Run.Pas;
    const double time = mw->Run.Time;
    OkRefusal refusal;
    UseTheWindow([&](CIModifWindow& window) {
        if (row.fixed)
            QTest::mouseClick(window.RBFixe(), Qt::LeftButton);
        CEditNum* field = (window.*row.field)();
        Type(field, QString::fromLatin1(row.typed));
        // Messages are cleared after typing, so only what the OK press produced is counted;
        // exactly one is required below.
        messages.clear();
        refusal = PressOkOver(window, *window.PBOk(), *field);
        if (row.escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.PBCancel(), Qt::LeftButton);
    });
    mw->ModifyCalculConditions();
    EXPECT_TRUE(refusal.Holds());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QString::fromUtf8(row.message));
    // Nothing applied: the settings, the step the run goes at, the initial
    // conditions and the flag that offers to save them.
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, before.MethodeDeCalcul);
    EXPECT_EQ(dataPlanets().PasInitial, before.PasInitial);
    EXPECT_EQ(dataPlanets().PasMax, before.PasMax);
    EXPECT_EQ(dataPlanets().ErrorRelativ, before.ErrorRelativ);
    EXPECT_EQ(dataPlanets().SkyWidth, before.SkyWidth);
    EXPECT_EQ(dataPlanets().xInit, before.xInit);
    EXPECT_EQ(mw->Run.Pas, pas);
    EXPECT_FALSE(radud().CalculConditionsHaveChanged);
    // The run goes on as it went.
    EXPECT_TRUE(mw->Timer1()->isActive());
    Ticks(1);
    EXPECT_EQ(mw->Run.Index, 6);
    EXPECT_GT(mw->Run.Time, time);
    // The language goes back to code 0, which the English rows use, so later tests do not get
    // German messages.
    radud().Langage = 0;
    radud().SetLangage();
}

// Limits are shown in exponent form with six decimals; for example, typing 0.0000005 gives
// 5.000000e-07 against the least step of 1.000000e-06. Each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConditionsDialogOutOfRange,
    ::testing::Values(
        OutOfRange{"StepOfTwo", 0, QLocale::English, QLocale::UnitedStates, true, &CIModifWindow::CEFStep, "2",
                   "The value (2.000000e+00) is greater than the maximum allowed (1.000000e+00)", false},
        OutOfRange{"StepBelowTheLeast", 0, QLocale::English, QLocale::UnitedStates, false,
                   &CIModifWindow::CEFStep, "0.0000005",
                   "The value (5.000000e-07) is less than the minimum allowed (1.000000e-06)", true},
        OutOfRange{"LargestStepOfTwo", 0, QLocale::English, QLocale::UnitedStates, false,
                   &CIModifWindow::CEFMaxStep, "2",
                   "The value (2.000000e+00) is greater than the maximum allowed (1.000000e+00)", true},
        OutOfRange{"ErrorBoundOfHalf", 0, QLocale::English, QLocale::UnitedStates, false,
                   &CIModifWindow::CEFErrorRel, "0.5",
                   "The value (5.000000e-01) is greater than the maximum allowed (1.000000e-01)", false},
        OutOfRange{"SkyOfTwoThousand", 0, QLocale::English, QLocale::UnitedStates, true,
                   &CIModifWindow::CEFSkySize, "2000",
                   "The value (2.000000e+03) is greater than the maximum allowed (1.000000e+03)", false},
        OutOfRange{"GermanStepOfTwo", 2, QLocale::German, QLocale::Germany, true, &CIModifWindow::CEFStep, "2",
                   "Der Wert (2,000000e+00) ist größer als die maximal erlaubte (1,000000e+00)", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
