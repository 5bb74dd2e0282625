/*
 * Tests the calculation-conditions window (CIModifWindow) against the CIModifDlg it edits. Each
 * ConditionsDialog test fills its own dlg as the figure-eight caller does and builds a window from
 * it. Open runs Event_Activate before show, so the fields, method buttons and style rows are
 * loaded and laid out as a real showing would do. The tests drive the controls with QTest clicks
 * and typed text, then read the answer back from dlg. Range messages go to the fixture's messages
 * and messageFields lists instead of boxes. The last two tests script the shared
 * CIModifDlg::instance through ExecHook, and ConditionsWindow plugs the fixture into the shared
 * DialogKeys and DialogLanguage suites.
 */
#include "DialogsFixture.h"

#include "controls/CEditNum.h"
#include "controls/STText.h"
#include "controls/UpDownArrows.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/CIModifDlg.h"
#include "dialogs/CIModifWindow.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "support/DialogWindowTests.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedColorPicker.h"
#include "support/TabChain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

namespace {

// A conditions window of its own, filled as the caller fills it for the
// figure-eight, laid out and loaded as a showing does, and shown.
class ConditionsDialog : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // A method of 1 selects the adaptive button; only 0 picks the fixed one, so the
        // largest-step and error fields start visible.
        dlg.MethodeDeCalcul = 1;
        // These are the values the loaded fields are checked against: 0.001 must show as "0.001"
        // under the step's "0.######" pattern, and 0.01 as "0.01".
        dlg.PasInitial = 0.001;
        dlg.PasMaximum = 0.01;
        dlg.Xerror = 1e-7;
        dlg.SkyWidth = 3.0;
        dlg.Color1 = QColor(255, 0, 255);
        dlg.Color2 = QColor(0, 255, 0);
        dlg.Color3 = QColor(255, 255, 0);
        // All three pen sizes are 2, and OkHandsBackWhatTheControlsShow checks that PenSize2 is
        // still 2 after OK.
        dlg.PenSize1 = dlg.PenSize2 = dlg.PenSize3 = 2;
        // The window is built only after every dlg field is set, so its constructor already sees
        // the figure-eight values.
        window = std::make_unique<CIModifWindow>(dlg);
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown puts back the default numeric-field
        // feedback and locale, so it is never alive under those defaults.
        window.reset();
        DialogsTest::TearDown();
    }

    void Open()
    {
        // Event_Activate reloads every control from dlg and restores the designed size, so a test
        // that calls Open again sees dlg's current values and not the last edits.
        window->Event_Activate();
        window->show();
    }
    static void Type(CEditNum* field, const QString& text)
    {
        // Selecting all first makes the typed text replace the field. Typing "0.002" over "0.001"
        // gives "0.002", not text appended at the cursor.
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), text);
    }
    bool AdaptiveFieldsShown() const
    {
        // The four adaptive-only controls are shown and hidden together. Each one is checked
        // against the error field, so a single one out of step fails the test even when the
        // returned value is as expected.
        const bool shown = !window->CEFErrorRel()->isHidden();
        EXPECT_EQ(!window->STErreurRev()->isHidden(), shown);
        EXPECT_EQ(!window->CEFMaxStep()->isHidden(), shown);
        EXPECT_EQ(!window->STStepMax()->isHidden(), shown);
        return shown;
    }

    // dlg is declared before window, so by member order the window would be destroyed first even
    // without TearDown.
    CIModifDlg dlg;
    std::unique_ptr<CIModifWindow> window;
};

// The expected geometry holds for language 0, which the fixture sets. OK sits at x 20, and Cancel
// at x 308 leaves the same 20-pixel right margin: 308 + 100 = 408 = 428 - 20.
TEST_F(ConditionsDialog, LayoutGivesTheWorkedPositionsAndSize)
{
    Open();
    EXPECT_EQ(window->size(), QSize(428, 335));
    EXPECT_EQ(window->GBMethod()->geometry(), QRect(20, 20, 162, 78));
    EXPECT_EQ(window->RBFixe()->pos(), QPoint(16, 24));
    EXPECT_EQ(window->RDAdaptativ()->pos(), QPoint(16, 50));
    EXPECT_EQ(window->STStep()->geometry(), QRect(187, 18, 114, 20));
    EXPECT_EQ(window->CEFStep()->geometry(), QRect(302, 18, 106, 28));
    EXPECT_EQ(window->STStepMax()->pos(), QPoint(187, 52));
    EXPECT_EQ(window->CEFMaxStep()->pos(), QPoint(302, 48));
    EXPECT_EQ(window->STErreurRev()->pos(), QPoint(187, 86));
    EXPECT_EQ(window->CEFErrorRel()->pos(), QPoint(306, 82));
    const TrajectoryStyleGroup& rows = window->Styles();
    EXPECT_EQ(rows.BodyCanvas(0)->pos(), QPoint(20, 103));
    EXPECT_EQ(rows.BodyCanvas(1)->pos(), QPoint(20, 156));
    EXPECT_EQ(rows.BodyCanvas(2)->pos(), QPoint(20, 209));
    EXPECT_EQ(rows.Swatch(0)->pos(), QPoint(68, 103));
    EXPECT_EQ(rows.Arrows(0)->x(), 121);
    EXPECT_EQ(rows.Box(0)->pos(), QPoint(139, 117));
    EXPECT_EQ(window->STSkySize()->y(), 266);
    EXPECT_EQ(window->CEFSkySize()->y(), 262);
    EXPECT_EQ(window->PBOk()->geometry(), QRect(20, 295, 100, 20));
    EXPECT_EQ(window->PBCancel()->geometry(), QRect(308, 295, 100, 20));
}

TEST_F(ConditionsDialog, OnlyTheSkyPairMovesWithTheLanguageAndItStaysCentred)
{
    // Each pass sets a language and then reopens the window, so the captions are reloaded and the
    // sky pair is laid out again for that language.
    for (int langage : {0, 1, 2}) {
        SetLanguage(langage);
        Open();
        EXPECT_EQ(window->size(), QSize(428, 335)) << langage;
        const STText* label = window->STSkySize();
        const CEditNum* field = window->CEFSkySize();
        // Five pixels separate the sky label from its field, and the pair's width includes that
        // gap.
        const int pair = label->width() + 5 + field->width();
        // Centring means the left margin equals the right margin, within a pixel for odd widths. A
        // pair 200 wide must start at x 114, because 114 * 2 + 200 = 428.
        EXPECT_LE(std::abs(label->x() * 2 + pair - 428), 1) << langage;
        EXPECT_EQ(field->x(), label->x() + label->width() + 5) << langage;
        // The step field keeps its position in every language; only the sky pair moves.
        EXPECT_EQ(window->CEFStep()->pos(), QPoint(302, 18)) << langage;
    }
}

TEST_F(ConditionsDialog, AResizedWindowGetsItsSizeBackAtTheNextShowing)
{
    Open();
    // The user's resize to 700 x 500 must not outlive the hide; the next Open's activation
    // restores 428 x 335.
    window->resize(700, 500);
    window->hide();
    Open();
    EXPECT_EQ(window->size(), QSize(428, 335));
}

TEST_F(ConditionsDialog, FieldsAreLoadedWithTheirFormatsAndLimits)
{
    Open();
    struct Case {
        CEditNum* field;
        const char* format;
        double value;
        const char* text;
    };
    // The error field's text is not checked (nullptr); only its value and limits are.
    const Case cases[] = {
        {window->CEFStep(), "0.######", 0.001, "0.001"},
        {window->CEFMaxStep(), "0.######", 0.01, "0.01"},
        {window->CEFErrorRel(), "#.00E", 1e-7, nullptr},
        {window->CEFSkySize(), "####.00", 3.0, "3.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field->AFormat, c.format);
        EXPECT_EQ(c.field->GetValue(), c.value);
        // Every field has both a minimum and a maximum. The format goes into the failure message
        // so the failing row can be told apart.
        EXPECT_TRUE(c.field->HasMinValue() && c.field->HasMaxValue()) << c.format;
        EXPECT_FALSE(c.field->IsWholeMode());
        if (c.text) {
            EXPECT_EQ(c.field->EF()->text(), c.text);
        }
    }
}

// The tests are parameterised over the names in kCommaLocales. The comment below says these are
// German and French desktops with a decimal comma.
class ConditionsDialogUnderProcessLocale : public ConditionsDialog,
                                           public ::testing::WithParamInterface<const char*> { };

// On a German or French desktop the fields show every digit their patterns
// ask for, with the desktop's decimal comma.
TEST_P(ConditionsDialogUnderProcessLocale, FieldsShowTheirPatternsDigitsWithTheUsersMark)
{
    const ProcessLocale process(GetParam());
    // The test stops rather than checking commas under a locale that could not be installed.
    ASSERT_TRUE(process.Installed());
    // 2.5e-7 under "#.00E" gives two decimals and a two-digit signed exponent, "2,50E-07", with
    // the comma taken from the process locale.
    dlg.Xerror = 2.5e-7;
    Open();
    EXPECT_EQ(window->CEFStep()->EF()->text(), "0,001");
    EXPECT_EQ(window->CEFMaxStep()->EF()->text(), "0,01");
    EXPECT_EQ(window->CEFErrorRel()->EF()->text(), "2,50E-07");
    EXPECT_EQ(window->CEFSkySize()->EF()->text(), "3,00");
}

INSTANTIATE_TEST_SUITE_P(ProcessLocales, ConditionsDialogUnderProcessLocale, ::testing::ValuesIn(kCommaLocales),
    [](const ::testing::TestParamInfo<const char*>& info) {
        // Each test is named after the first five characters of its locale, so a name such as
        // de_DE.UTF-8 becomes de_DE.
        return std::string(info.param).substr(0, 5);
    });

TEST_F(ConditionsDialog, MethodSelectsItsButtonAndTheAdaptiveFieldsFollow)
{
    struct Case {
        std::int32_t method;
        bool fixed;
    };
    // Method 0 is the only value that checks the fixed button. The values 1 and 2, and even -1,
    // all check the adaptive button and show its fields.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}}) {
        dlg.MethodeDeCalcul = c.method;
        Open();
        EXPECT_EQ(window->RBFixe()->isChecked(), c.fixed) << c.method;
        EXPECT_EQ(window->RDAdaptativ()->isChecked(), !c.fixed) << c.method;
        EXPECT_EQ(AdaptiveFieldsShown(), !c.fixed) << c.method;
        // The step and sky-width fields show under every method.
        EXPECT_FALSE(window->CEFStep()->isHidden());
        EXPECT_FALSE(window->CEFSkySize()->isHidden());
    }
    // The buttons switch the four at once; the method is written only by OK.
    dlg.MethodeDeCalcul = 1;
    Open();
    // Clicking the buttons shows or hides the adaptive fields at once, yet dlg.MethodeDeCalcul
    // stays 1 until OK.
    QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
    EXPECT_FALSE(AdaptiveFieldsShown());
    QTest::mouseClick(window->RDAdaptativ(), Qt::LeftButton);
    EXPECT_TRUE(AdaptiveFieldsShown());
    EXPECT_EQ(dlg.MethodeDeCalcul, 1);
}

TEST_F(ConditionsDialog, BoxesAndSwatchesAreLoadedFromTheStyles)
{
    // Only the second trajectory is set invisible; the first and third keep the visibility the
    // fixture left them with.
    dlg.PenVis2 = false;
    Open();
    const TrajectoryStyleGroup& rows = window->Styles();
    EXPECT_TRUE(rows.Box(0)->isChecked());
    EXPECT_FALSE(rows.Box(1)->isChecked());
    EXPECT_TRUE(rows.Box(2)->isChecked());
    // The swatch of a visible trajectory is painted in its colour. The second, invisible one reads
    // black at the same point, not its green.
    EXPECT_EQ(rows.Swatch(0)->Backdrop().pixel(24, 23), dlg.Color1.rgb());
    EXPECT_EQ(rows.Swatch(1)->Backdrop().pixel(24, 23), qRgb(0, 0, 0));
    EXPECT_EQ(rows.Swatch(2)->Backdrop().pixel(24, 24), dlg.Color3.rgb());
}

TEST_F(ConditionsDialog, OkHandsBackWhatTheControlsShow)
{
    // The scripted picker answers QColor(10, 20, 30) when swatch 0 is clicked, and that answer
    // becomes Color1.
    ScriptedColorPicker picker;
    picker.answer = QColor(10, 20, 30);
    Open();
    Type(window->CEFStep(), "0.002");
    Type(window->CEFMaxStep(), "0.05");
    Type(window->CEFErrorRel(), "1e-9");
    Type(window->CEFSkySize(), "12");
    // Clicking Box(1) unchecks the second trajectory, so OK hands back PenVis2 false. Color2 and
    // PenSize2 stay as loaded.
    window->Styles().Box(1)->click();
    QTest::mouseClick(window->Styles().Swatch(0), Qt::LeftButton);
    QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
    QTest::mouseClick(window->PBOk(), Qt::LeftButton);
    EXPECT_TRUE(dlg.IsOk);
    // OK both sets IsOk and hides the window.
    EXPECT_FALSE(window->isVisible());
    // The fixed button clicked before OK gives method 0.
    EXPECT_EQ(dlg.MethodeDeCalcul, 0);
    EXPECT_EQ(dlg.PasInitial, 0.002);
    // The hidden fields are handed back all the same.
    EXPECT_EQ(dlg.PasMaximum, 0.05);
    EXPECT_EQ(dlg.Xerror, 1e-9);
    EXPECT_EQ(dlg.SkyWidth, 12.0);
    EXPECT_TRUE(dlg.PenVis1);
    EXPECT_FALSE(dlg.PenVis2);
    EXPECT_EQ(dlg.Color1, QColor(10, 20, 30));
    EXPECT_EQ(dlg.Color2, QColor(0, 255, 0));
    EXPECT_EQ(dlg.PenSize2, 2);
}

TEST_F(ConditionsDialog, OkRefusesAStepThatCannotBeRunWith)
{
    Open();
    // Typing "0" already brings the step field's below-minimum message. That message is kept
    // before the lists are cleared, so OK's message can be compared with it alone.
    Type(window->CEFStep(), "0");
    const QStringList whileTyping = messages;
    messages.clear();
    messageFields.clear();
    QTest::mouseClick(window->PBOk(), Qt::LeftButton);
    // A refused OK leaves IsOk false and the window open. It names the step field, turns its text
    // red and puts the focus in its editor.
    EXPECT_FALSE(dlg.IsOk);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.size(), 1);
    // The field's own message for a value below its minimum.
    EXPECT_EQ(whileTyping.value(0), messages[0]);
    EXPECT_EQ(messageFields[0], window->CEFStep());
    EXPECT_TRUE(window->CEFStep()->TextIsRed());
    EXPECT_EQ(window->focusWidget(), window->CEFStep()->EF());
    // A positive step below the least the field allows is refused too,
    // with the message it had while typing.
    Type(window->CEFStep(), "0.0000005");
    const QStringList belowTheLeast = messages;
    messages.clear();
    QTest::mouseClick(window->PBOk(), Qt::LeftButton);
    EXPECT_FALSE(dlg.IsOk);
    ASSERT_EQ(messages.size(), 1);
    // Each typed character can bring its own message, so OK's message is compared with the last
    // one given while typing.
    EXPECT_EQ(belowTheLeast.value(belowTheLeast.size() - 1), messages[0]);
    // The least step itself is taken.
    Type(window->CEFStep(), "0.000001");
    QTest::mouseClick(window->PBOk(), Qt::LeftButton);
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(dlg.PasInitial, 0.000001);
}

TEST_F(ConditionsDialog, OkRefusesASkyWidthThatCannotBeShown)
{
    const struct {
        // When typed is null, the row's value is put straight into the field. That lets infinity
        // be tried, which typing cannot produce.
        const char* typed;   // nullptr: the value is set as it is
        double value;
    } rows[] = {
        {"0", 0.0},
        {"-3", -3.0},
        {nullptr, std::numeric_limits<double>::infinity()},
    };
    // Every bad width is tried under both methods, because the sky width counts for both, unlike
    // the adaptive-only fields.
    for (const bool fixed : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.typed ? row.typed : "set");
            Open();
            if (fixed)
                QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
            if (row.typed)
                Type(window->CEFSkySize(), row.typed);
            else {
                // As the field holds it after the activation: value, then limits.
                window->CEFSkySize()->SetValue(row.value);
                window->CEFSkySize()->SetMinValue(1.0);
                window->CEFSkySize()->SetMaxValue(1000.0);
            }
            messages.clear();
            messageFields.clear();
            QTest::mouseClick(window->PBOk(), Qt::LeftButton);
            EXPECT_FALSE(dlg.IsOk);
            EXPECT_TRUE(window->isVisible());
            // Each refusal names the sky field and focuses its editor.
            EXPECT_EQ(messageFields.value(0), window->CEFSkySize());
            EXPECT_EQ(window->focusWidget(), window->CEFSkySize()->EF());
            // Cancel closes the window, so the next pass's Open starts from dlg again.
            QTest::mouseClick(window->PBCancel(), Qt::LeftButton);
        }
    }
}

TEST_F(ConditionsDialog, FocusStartsInTheStepAndTabsInReadingOrder)
{
    Open();
    TrajectoryStyleGroup& s = window->Styles();
    // Tab goes through the three numeric fields, the three trajectory boxes, the sky field and the
    // two buttons. The swatches are not in the chain, and it wraps back to the step.
    const QList<QWidget*> expected{
        window->CEFStep()->EF(),     window->CEFMaxStep()->EF(), window->CEFErrorRel()->EF(),
        s.Box(0),                    s.Box(1),                   s.Box(2),
        window->CEFSkySize()->EF(),  window->PBOk(),             window->PBCancel(),
        // Of the method's two buttons only the chosen one takes the Tab.
        window->RDAdaptativ(),       window->CEFStep()->EF()};
    // TabChain presses Tab expected.size() times from where the focus starts and lists each widget
    // reached.
    EXPECT_EQ(TabChain(*window, expected.size()), expected);
}

TEST_F(ConditionsDialog, LargestStepAndErrorCountOnlyForTheAdaptiveMethod)
{
    // A zero largest step or zero error blocks OK only under the adaptive method; with the fixed
    // method OK accepts despite it.
    for (const bool fixed : {false, true}) {
        for (const int which : {0, 1}) {
            Open();
            CEditNum* bad = which == 0 ? window->CEFMaxStep() : window->CEFErrorRel();
            Type(bad, "0");
            // The fixed button is clicked after the zero is typed, so the bad value is already in
            // the field when it is hidden.
            if (fixed)
                QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
            messages.clear();
            messageFields.clear();
            QTest::mouseClick(window->PBOk(), Qt::LeftButton);
            EXPECT_EQ(dlg.IsOk, fixed) << fixed << which;
            // Only a refused OK leaves the window open, so only then is Cancel needed to close it
            // before the next pass.
            if (!fixed) {
                EXPECT_EQ(messageFields.value(0), bad) << which;
                EXPECT_EQ(window->focusWidget(), bad->EF()) << which;
                QTest::mouseClick(window->PBCancel(), Qt::LeftButton);
            }
        }
    }
}

TEST_F(ConditionsDialog, EditsSurviveTheWindowBecomingActiveAgain)
{
    ScriptedColorPicker picker;
    picker.answer = QColor(1, 2, 3);
    Open();
    QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
    Type(window->CEFMaxStep(), "0.04");
    Type(window->CEFErrorRel(), "1e-8");
    Type(window->CEFStep(), "0.005");
    // Clicking the third body canvas opens the picker. The picked colour is written to Color3 at
    // once, before any OK.
    QTest::mouseClick(window->Styles().BodyCanvas(2), Qt::LeftButton);
    ASSERT_EQ(picker.openings.size(), 1);
    // What the toolkit sends when the picker closes and the dialog is back.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    EXPECT_TRUE(window->RBFixe()->isChecked());
    EXPECT_EQ(window->CEFMaxStep()->GetValue(), 0.04);
    EXPECT_EQ(window->CEFErrorRel()->GetValue(), 1e-8);
    EXPECT_EQ(window->CEFStep()->EF()->text(), "0.005");
    EXPECT_EQ(dlg.Color3, QColor(1, 2, 3));
    // The third swatch is repainted with the picked colour.
    EXPECT_EQ(window->Styles().Swatch(2)->Backdrop().pixel(24, 24), qRgb(1, 2, 3));
    // OK after the reactivation still hands back the fixed method and the typed largest step.
    QTest::mouseClick(window->PBOk(), Qt::LeftButton);
    EXPECT_EQ(dlg.MethodeDeCalcul, 0);
    EXPECT_EQ(dlg.PasMaximum, 0.04);
}

// The conditions window as one of the dialog windows of the shared tests.
class ConditionsWindow : public ConditionsDialog {
public:
    static constexpr const char* kName = "Conditions";
    static constexpr bool kShowingClearsTheAnswer = true;
    // kEdits is the two changes Edit makes, the step and the method, which EditsTaken counts.
    static constexpr int kEdits = 2;
    static constexpr int kLanguage = 2;

    // Open and the accessors below give the shared suites the window, where keys go, the Cancel
    // button and dlg's answer flag.
    void Open() { ConditionsDialog::Open(); }
    QWidget& Window() { return *window; }
    QWidget* KeyTarget() { return window->CEFStep()->EF(); }
    QPushButton* CancelButton() { return window->PBCancel(); }
    bool& Answer() { return dlg.IsOk; }
    void Edit()
    {
        Type(window->CEFStep(), "0.003");
        QTest::mouseClick(window->RBFixe(), Qt::LeftButton);
    }
    // EditsTaken is 2 when both changes reached dlg and 1 when only the step did. The step is
    // written while typed; the method is written only by OK.
    int EditsTaken() const { return (dlg.PasInitial == 0.003 ? 1 : 0) + (dlg.MethodeDeCalcul == 0 ? 1 : 0); }
    // The method is taken by OK only; the fields are written while typed.
    bool CallersChoiceKept() const { return dlg.MethodeDeCalcul == 1; }

    // Each entry pairs a label and a getter on the open window with the caption expected for it.
    std::vector<LanguageText> Texts()
    {
        CIModifWindow* w = window.get();
        return {
            {"title", [w] { return w->windowTitle(); }, "Berechnung Bedingungen"},
            {"method box", [w] { return w->GBMethod()->title(); }, "Numerische Methoden"},
            {"fixed step", [w] { return w->RBFixe()->text(); }, "Fixed Schritt"},
            {"adaptive step", [w] { return w->RDAdaptativ()->text(); }, "Adaptativ Schritt"},
            {"step caption", [w] { return w->STStep()->text(); }, "Integration Schritt"},
            {"error caption", [w] { return w->STErreurRev()->text(); }, "Relative Fehler"},
            {"largest step caption", [w] { return w->STStepMax()->text(); }, "Max. Schritt"},
            {"sky caption", [w] { return w->STSkySize()->ST()->text(); }, QString::fromUtf8("Größe des Himmels (AU)")},
            {"first trajectory box", [w] { return w->Styles().Box(0)->text(); }, "Sichtbar Bahn"},
            {"Cancel", [w] { return w->PBCancel()->text(); }, "Abbrechen", "Cancel"},
        };
    }
    // NewWindowTexts builds a fresh window in late, which the fixture keeps, so the pointer the
    // getters capture stays valid after return.
    std::vector<LanguageText> NewWindowTexts()
    {
        // The fresh window is built from the same dlg, so its captions come from whatever language
        // is set when it is built.
        late = std::make_unique<CIModifWindow>(dlg);
        CIModifWindow* w = late.get();
        return {
            {"title", [w] { return w->windowTitle(); }, "Berechnung Bedingungen"},
            {"third trajectory box", [w] { return w->Styles().Box(2)->text(); }, "Sichtbar Bahn"},
        };
    }

    std::unique_ptr<CIModifWindow> late;
};

// DialogWindowName names the instances, presumably from kName.
INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogKeys, ConditionsWindow, DialogWindowName);
INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogLanguage, ConditionsWindow, DialogWindowName);

// Before any Open, the window has its designed state. Neither method button is checked, the first
// box is unchecked while the third is checked, and OK is the default button.
TEST_F(ConditionsDialog, DesignStateBeforeTheFirstShowing)
{
    EXPECT_FALSE(window->isVisible());
    // Already in the language, before any showing.
    EXPECT_EQ(window->windowTitle(), "Conditions of calculation");
    EXPECT_EQ(window->STStep()->text(), "Integration step");
    EXPECT_FALSE(window->RBFixe()->isChecked());
    EXPECT_FALSE(window->RDAdaptativ()->isChecked());
    EXPECT_FALSE(window->Styles().Box(0)->isChecked());
    EXPECT_TRUE(window->Styles().Box(2)->isChecked());
    EXPECT_TRUE(window->PBOk()->isDefault());
}

// Red says a value is out of range, and only while it is: the next showing
// of the shared dialog, after Escape or Cancel, with the same values or
// another run's, shows its values in black unless they are out of range.
TEST_F(DialogsTest, EachShowingShowsRedOnlyTheValuesOutOfRange)
{
    const struct {
        const char* name;
        // typedIn is a pointer to the window's accessor for the field that the first showing types
        // into.
        CEditNum* (CIModifWindow::*typedIn)() const;
        const char* typed;
        bool pressOk;          // OK refuses the value, then Cancel
        double secondSkyWidth; // the next showing's sky width
        bool skyRed;           // at the next showing
    } rows[] = {
        {"StepOfTwo", &CIModifWindow::CEFStep, "2", false, 3.0, false},
        {"SkyWidthOfZero", &CIModifWindow::CEFSkySize, "0", true, 15.0, false},
        {"SkyWidthLoadedOutOfRange", &CIModifWindow::CEFSkySize, "50", false, 2000.0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Filled before each showing, as the main window does.
        CIModifDlg& shared = CIModifDlg::instance();
        // fill refills the shared dialog before each showing, changing only the sky width between
        // the two.
        const auto fill = [&shared](double skyWidth) {
            shared.MethodeDeCalcul = 1;
            shared.PasInitial = 0.01;
            shared.PasMaximum = 0.05;
            shared.Xerror = 1e-7;
            shared.SkyWidth = skyWidth;
        };
        fill(2.5);
        // ExecHook runs inside ShowModal with the window open. Escape then closes it without
        // accepting, whether or not OK was pressed first and refused.
        CIModifWindow::ExecHook = [&row](CIModifWindow& window) {
            CEditNum* field = (window.*row.typedIn)();
            field->EF()->selectAll();
            QTest::keyClicks(field->EF(), row.typed);
            if (row.pressOk)
                QTest::mouseClick(window.PBOk(), Qt::LeftButton);
            QTest::keyClick(&window, Qt::Key_Escape);
        };
        shared.ShowModal();
        // Every row's first showing ends without acceptance: a step of 2 and a width of 50 are
        // only typed, and a width of 0 is refused by OK.
        ASSERT_FALSE(shared.IsOk);

        // 2000 loads the sky width above the field's range, so only that row expects red. 3.0 and
        // 15.0 are in range and must show black.
        fill(row.secondSkyWidth);
        std::vector<bool> red;
        CIModifWindow::ExecHook = [&red](CIModifWindow& window) {
            for (const CEditNum* field :
                 {window.CEFStep(), window.CEFMaxStep(), window.CEFErrorRel(), window.CEFSkySize()})
                red.push_back(field->TextIsRed());
            QTest::mouseClick(window.PBCancel(), Qt::LeftButton);
        };
        shared.ShowModal();
        EXPECT_EQ(red, (std::vector<bool>{false, false, false, row.skyRed}));
    }
    // The hook is cleared so that later ShowModal calls are not scripted.
    CIModifWindow::ExecHook = nullptr;
}

// The shared dialog: a showing loads the window from the properties, and
// the window is made once and only hidden by OK.
TEST_F(DialogsTest, ShowModalLoadsTheSharedWindowAndReturnsItsAnswer)
{
    CIModifDlg& shared = CIModifDlg::instance();
    shared.MethodeDeCalcul = 0;
    shared.PasInitial = 0.01;
    shared.PasMaximum = 0.1;
    shared.Xerror = 1e-6;
    shared.SkyWidth = 25.0;
    CIModifWindow* seen = nullptr;
    // The hook records which window ShowModal showed. It checks the loaded method and width, then
    // types 50 and accepts.
    CIModifWindow::ExecHook = [&seen](CIModifWindow& window) {
        seen = &window;
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.RBFixe()->isChecked());
        EXPECT_EQ(window.CEFSkySize()->GetValue(), 25.0);
        window.CEFSkySize()->EF()->selectAll();
        QTest::keyClicks(window.CEFSkySize()->EF(), "50");
        QTest::mouseClick(window.PBOk(), Qt::LeftButton);
    };
    shared.ShowModal();
    EXPECT_TRUE(shared.IsOk);
    EXPECT_EQ(shared.SkyWidth, 50.0);
    ASSERT_NE(seen, nullptr);
    // OK only hides the window, and CIModifWindow::shared() returns that same window.
    EXPECT_FALSE(seen->isVisible());
    EXPECT_EQ(&CIModifWindow::shared(), seen);
    // A copy of the dialog is shown through the same window.
    CIModifDlg copy = shared;
    copy.SkyWidth = 7.0;
    CIModifWindow::ExecHook = [](CIModifWindow& window) {
        EXPECT_EQ(window.CEFSkySize()->GetValue(), 7.0);
        QTest::mouseClick(window.PBCancel(), Qt::LeftButton);
    };
    copy.ShowModal();
    EXPECT_FALSE(copy.IsOk);
    CIModifWindow::ExecHook = nullptr;
}

} // namespace
