#include "DialogsFixture.h"

#include "controls/ArrowCanvas.h"
#include "controls/ArrowLR.h"
#include "controls/ArrowUD.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "controls/STText.h"
#include "dialogs/CIWinDlg.h"
#include "dialogs/CIWinDlgWindow.h"
#include "support/DialogWindowTests.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Body 1 of a run: the edited body moves at (0.5, -0.25) with mass 1, the
// two others of mass 1 at (0.1, 0) and (0, 0.1).
class BodyEditorTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        dlg.Index = 1;
        dlg.XPPos = TPtDbl(1.0, 2.0);
        dlg.XVVit = TPtDbl(0.5, -0.25);
        dlg.XMass = 1.0;
        dlg.XRadius = 1.0;
        dlg.Mass = {1.0, 1.0};
        dlg.PPos = {TPtDbl(3, 3), TPtDbl(-3, -3)};
        dlg.VVit = {TPtDbl(0.1, 0.0), TPtDbl(0.0, 0.1)};
        dlg.KeepQMV = true;
        window.Bind(&dlg);
        window.Event_Activate();
    }

    // Replaces the field's whole text by typing keys into it.
    static void Type(CombiEditNum* field, const QString& keys)
    {
        QLineEdit* text = field->EditNumC()->EF();
        text->selectAll();
        QTest::keyClicks(text, keys);
    }

    static QString Text(CombiEditNum* field) { return field->EditNumC()->EF()->text(); }

    CIWinDlg dlg;
    CIWinDlgWindow window;
};

bool AllBlack(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != QColor(Qt::black))
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(BodyEditorTest, LayoutAddsTheFieldsUpAsDesigned)
{
    // The composites as the controls lay themselves out: X and Vx 87 x 69
    // (arrows to the right), Y and Vy 102 x 57, radius 130 x 57, mass 129 x 57.
    // Position box at (22, 71), fields 10 and 20 in: X at 32, Y at
    // 32 + 87 + 10 = 129, the box 2 * 102 + 20 = 224 wide.
    EXPECT_EQ(window.CombiEditNumLR1()->geometry(), QRect(32, 91, 87, 69));
    EXPECT_EQ(window.CombiEditNumUD1()->geometry(), QRect(129, 91, 102, 57));
    EXPECT_EQ(window.GBPosition()->geometry(), QRect(22, 71, 224, 100));
    // The separator centred 10 past the box: 22 + 224 + 10 - 20 / 2 = 246.
    EXPECT_EQ(window.Separator1()->geometry(), QRect(246, 85, 20, 86));
    // The velocity box right of it at 266, 87 + 102 + 20 = 209 wide.
    EXPECT_EQ(window.GBSpeed()->geometry(), QRect(266, 71, 209, 100));
    EXPECT_EQ(window.CombiEditNumLR2()->geometry(), QRect(266, 91, 87, 69));
    EXPECT_EQ(window.CombiEditNumUD2()->geometry(), QRect(363, 91, 102, 57));
    // The window 266 + 209 + 20 = 495 wide; the top row 130 + 20 + 48 + 20 +
    // 129 = 347 wide, centred: (495 - 347) / 2 = 74.
    EXPECT_EQ(window.CombiEditNumStd2()->geometry(), QRect(74, 0, 130, 57));
    EXPECT_EQ(window.C0()->geometry(), QRect(224, 14, 48, 48));
    EXPECT_EQ(window.CombiEditNumStd1()->geometry(), QRect(292, 0, 129, 57));
    // The momentum box as wide as its caption (238, more than the velocity
    // box's 209), centred: (495 - 238) / 2 = 128.5, a half rounded up.
    EXPECT_EQ(window.CBKeepQMV()->sizeHint().width(), 238);
    EXPECT_EQ(window.CBKeepQMV()->geometry(), QRect(129, 183, 238, 32));
    EXPECT_EQ(window.STQMV()->geometry(), QRect(20, 225, 455, 20));
    EXPECT_EQ(window.PBOk()->geometry(), QRect(20, 255, 100, 20));
    EXPECT_EQ(window.PBCancel()->geometry(), QRect(375, 255, 100, 20));
    EXPECT_EQ(window.size(), QSize(495, 295));
    // One size: laying out again changes nothing, and the user cannot drag it.
    window.DoResize();
    EXPECT_EQ(window.size(), QSize(495, 295));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(BodyEditorTest, FieldsShowTheBodyWithTheSkyAsRange)
{
    EXPECT_EQ(Text(window.CombiEditNumLR1()), "+1.00000");
    EXPECT_EQ(Text(window.CombiEditNumUD2()), "-.25000");
    EXPECT_EQ(Text(window.CombiEditNumStd1()), "+1.00000000");
    EXPECT_EQ(Text(window.CombiEditNumStd2()), "+1.000");
    EXPECT_DOUBLE_EQ(window.CombiEditNumStd1()->EditNumC()->Pas, 0.01);
    EXPECT_DOUBLE_EQ(window.CombiEditNumLR2()->EditNumC()->Pas, 0.01);
    EXPECT_EQ(window.CombiEditNumLR1()->STTextC()->ST()->text(), "X");
    EXPECT_EQ(window.CombiEditNumStd2()->STTextC()->ST()->text(), "Radius of the planet");
    EXPECT_EQ(window.PBCancel()->text(), "Cancel");
    EXPECT_EQ(window.windowTitle(), "Parameter changes");
    EXPECT_TRUE(window.CBKeepQMV()->isChecked());

    // A sky 40 wide: -20 to 20 for the positions.
    Type(window.CombiEditNumLR1(), "21");
    // The velocities were rewritten after the layout, which switched their
    // limits off: half a sky in AU bounds no velocity in AU per year.
    Type(window.CombiEditNumUD2(), "-21");
    // The mass 1: 0.1 to 10.
    Type(window.CombiEditNumStd1(), "11");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].endsWith("maximum allowed (2.000000e+01)")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].endsWith("maximum allowed (1.000000e+01)")) << messages[1].toStdString();
    // The next layout gives them the range again, until the next rewrite.
    window.DoResize();
    EXPECT_TRUE(window.CombiEditNumUD2()->EditNumC()->HasMinValue());
    EXPECT_TRUE(window.CombiEditNumLR2()->EditNumC()->HasMaxValue());
}

TEST_F(BodyEditorTest, PictureShowsTheEditedBodyOverBlack)
{
    const QImage earth = window.C0()->pixmap().toImage();
    EXPECT_EQ(earth.size(), QSize(48, 48));
    EXPECT_FALSE(AllBlack(earth));
    dlg.Index = 5;
    window.Event_Activate();
    EXPECT_TRUE(AllBlack(window.C0()->pixmap().toImage()));
}

TEST_F(BodyEditorTest, LabelShowsTheTotalInTheUsersNumberFormat)
{
    // (0.1 + 0 + 0.5, 0 + 0.1 - 0.25)
    EXPECT_EQ(window.STQMV()->text(), "M*Vx = +.60000000 M*Vy = -.15000000");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.Event_Activate();
    EXPECT_EQ(window.STQMV()->text(), "M*Vx = +,60000000 M*Vy = -,15000000");
}

TEST_F(BodyEditorTest, TypedVelocityStaysAsTypedAndTheOthersPayForIt)
{
    const QString total = window.STQMV()->text();
    Type(window.CombiEditNumLR2(), "-1.5");
    EXPECT_EQ(Text(window.CombiEditNumLR2()), "-1.5");
    EXPECT_DOUBLE_EQ(window.CombiEditNumLR2()->GetValue(), -1.5);
    EXPECT_DOUBLE_EQ(dlg.XVVit.xx, -1.5);
    // The change of -2 is shared by the two others of mass 1: +1 each.
    EXPECT_NEAR(dlg.VVit[0].xx, 1.1, 1e-12);
    EXPECT_NEAR(dlg.VVit[1].xx, 1.0, 1e-12);
    EXPECT_EQ(window.STQMV()->text(), total);
    // The other field is shown with its format, without limits since the
    // rewrite that ended the activation.
    EXPECT_EQ(Text(window.CombiEditNumUD2()), "-.25000");
    EXPECT_FALSE(window.CombiEditNumLR2()->EditNumC()->HasMinValue());
    EXPECT_FALSE(window.CombiEditNumUD2()->EditNumC()->HasMaxValue());

    // A position change rewrites both velocity fields.
    Type(window.CombiEditNumLR1(), "2");
    EXPECT_EQ(Text(window.CombiEditNumLR2()), "-1.50000");
    EXPECT_FALSE(window.CombiEditNumLR2()->EditNumC()->HasMaxValue());
    EXPECT_DOUBLE_EQ(dlg.XPPos.xx, 2.0);
}

// One click of a velocity arrow moves the velocity by the step, whatever the
// sky's width: the figure-eight's first body in a sky 1 wide (velocity far
// beyond half a width) and the Pythagorean sky of 15 with a velocity of 9.
struct ArrowCase {
    const char* name;
    double skyWidth;
    TPtDbl velocity;
    bool rightOrUp;     // the arrow clicked: Vx's right arrow, or Vy's up arrow
    TPtDbl expected;
    double othersVx;    // the two others' Vx after the click, box ticked
};

class BodyEditorArrows : public BodyEditorTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(BodyEditorArrows, StepByTheStepInTheArrowsDirection)
{
    const ArrowCase& c = GetParam();
    dataPlanets().SkyWidth = c.skyWidth;
    dlg.XVVit = c.velocity;
    dlg.VVit = {TPtDbl(0.4662, 0.4324), TPtDbl(0.4662, 0.4324)};
    dlg.Mass = {1.0, 1.0};
    window.Event_Activate();
    if (c.rightOrUp)
        QTest::mouseClick(window.CombiEditNumLR2()->ArrowLRC()->RightArrow(), Qt::LeftButton, {}, QPoint(7, 6));
    else
        QTest::mouseClick(window.CombiEditNumUD2()->ArrowUDC()->UpArrow(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_NEAR(dlg.XVVit.xx, c.expected.xx, 1e-12);
    EXPECT_NEAR(dlg.XVVit.yy, c.expected.yy, 1e-12);
    EXPECT_NEAR(dlg.VVit[0].xx, c.othersVx, 1e-12);
    EXPECT_NEAR(dlg.VVit[1].xx, c.othersVx, 1e-12);
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Skies, BodyEditorArrows,
    ::testing::Values(ArrowCase{"FigureEightSkyOfOne", 1.0, TPtDbl(-0.93241, 0.86473), true,
                                TPtDbl(-0.92241, 0.86473), 0.4662 - 0.005},
                      ArrowCase{"PythagoreanSkyUp", 15.0, TPtDbl(0.0, 9.0), false, TPtDbl(0.0, 9.01), 0.4662}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed masses, keystroke by keystroke, with the box ticked: whatever the
// masses passed through (negative sums, a sum of exactly 0), the total
// momentum is the one the editor opened with, once a mass that leaves a
// total mass is typed.
struct TypedMassesCase {
    const char* name;
    std::vector<QString> texts;   // each typed over the whole field
};

class BodyEditorTypedMasses : public BodyEditorTest, public ::testing::WithParamInterface<TypedMassesCase> {};

TEST_P(BodyEditorTypedMasses, KeepTheTotalMomentum)
{
    const QString total = window.STQMV()->text();
    for (const QString& text : GetParam().texts) {
        QLineEdit* field = window.CombiEditNumStd1()->EditNumC()->EF();
        field->selectAll();
        for (const QChar key : text)
            QTest::keyClicks(field, QString(key));
    }
    EXPECT_EQ(window.STQMV()->text(), total);
    const TPtDbl sum = dlg.XVVit.Operator_MultiplyRight(dlg.XMass)
                           .Operator_Add(dlg.VVit[0].Operator_MultiplyRight(dlg.Mass[0]))
                           .Operator_Add(dlg.VVit[1].Operator_MultiplyRight(dlg.Mass[1]));
    EXPECT_NEAR(sum.xx, 0.6, 1e-9);
    EXPECT_NEAR(sum.yy, -0.15, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BodyEditorTypedMasses,
    ::testing::Values(TypedMassesCase{"MinusThreeThenOne", {"-3", "1"}},
                      // -2 with two others of mass 1: no total mass at all.
                      TypedMassesCase{"ThroughAZeroSum", {"-2", "3"}},
                      TypedMassesCase{"NegativeSumsThenPositive", {"-5", "-2.5", "0", "2.5"}},
                      TypedMassesCase{"ZeroSumTwiceThenBack", {"-2", "-2", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyEditorTest, VelocityChangeWithTheBoxClearedMovesTheTotal)
{
    window.CBKeepQMV()->setChecked(false);
    Type(window.CombiEditNumLR2(), "1.5");
    EXPECT_EQ(dlg.VVit[0], TPtDbl(0.1, 0.0));
    EXPECT_EQ(window.STQMV()->text(), "M*Vx = +1.60000000 M*Vy = -.15000000");
}

TEST_F(BodyEditorTest, MassChangeFollowsTheBoxAsShownAndRewritesBothVelocities)
{
    // Mass 1 -> 2: f = 1 / 4, the three velocities lose a quarter of (0.5, -0.25).
    Type(window.CombiEditNumStd1(), "2");
    EXPECT_DOUBLE_EQ(dlg.XMass, 2.0);
    EXPECT_NEAR(dlg.XVVit.xx, 0.375, 1e-12);
    EXPECT_NEAR(dlg.VVit[1].yy, 0.1 + 0.0625, 1e-12);
    EXPECT_EQ(Text(window.CombiEditNumLR2()), "+.37500");
    EXPECT_EQ(Text(window.CombiEditNumUD2()), "-.18750");
    EXPECT_EQ(window.STQMV()->text(), "M*Vx = +.60000000 M*Vy = -.15000000");

    // Unticked now: the mass change moves nothing, although the editor
    // opened with the setting on.
    window.CBKeepQMV()->setChecked(false);
    Type(window.CombiEditNumStd1(), "3");
    EXPECT_NEAR(dlg.XVVit.xx, 0.375, 1e-12);
    EXPECT_DOUBLE_EQ(dlg.XMass, 3.0);
}

TEST_F(BodyEditorTest, MasslessOthersGiveNoNaN)
{
    dlg.Mass = {0.0, 0.0};
    window.Event_Activate();
    Type(window.CombiEditNumLR2(), "2");
    Type(window.CombiEditNumStd1(), "0");
    EXPECT_EQ(dlg.VVit[0], TPtDbl(0.1, 0.0));
    EXPECT_DOUBLE_EQ(dlg.XVVit.xx, 2.0);
    EXPECT_EQ(window.STQMV()->text().toStdString(), "M*Vx = +.00000000 M*Vy = +.00000000");
}

TEST_F(BodyEditorTest, OkRefusesWhatNoRunCouldHold)
{
    const auto mass = [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumStd1(); };
    const auto radius = [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumStd2(); };
    struct Row {
        const char* name;
        CombiEditNum* (*field)(const CIWinDlgWindow&);
        const char* typed;
        bool refused;
    };
    // The mass field allows a tenth to ten times the body's mass (1), the
    // radius field 0.1 to 5: what either calls out of range is refused too.
    const Row rows[] = {
        {"negative mass", +mass, "-1", true},
        {"massless body", +mass, "0", true},
        {"lightest mass", +mass, "0.1", false},
        {"heaviest mass", +mass, "10", false},
        {"mass past the heaviest", +mass, "10.5", true},
        {"radius of 0", +radius, "0", true},
        {"negative radius", +radius, "-2", true},
        {"small radius", +radius, "0.05", true},
        {"largest radius", +radius, "5", false},
        {"radius past the largest", +radius, "7", true},
    };
    const CIWinDlg given = dlg;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg = given;
        window.Event_Activate();
        CombiEditNum* field = row.field(window);
        Type(field, row.typed);
        messages.clear();
        messageFields.clear();
        window.PBOk_Action();
        EXPECT_EQ(dlg.IsOk, !row.refused);
        EXPECT_EQ(messages.size(), row.refused ? 1 : 0);
        if (row.refused) {
            EXPECT_EQ(messageFields.value(0), field->EditNumC());
            EXPECT_EQ(window.focusWidget(), field->EditNumC()->EF());
            EXPECT_EQ(field->EditNumC()->EF()->selectedText(), field->EditNumC()->EF()->text());
        }
    }
}

// A body given with a coordinate past every number, as a run that blew up
// would hand it: OK names the field's limit on that side and goes to it.
TEST_F(BodyEditorTest, OkRefusesAnInfinitePositionOrVelocity)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        void (*give)(CIWinDlg&);
        CombiEditNum* (*field)(const CIWinDlgWindow&);
        const char* message;
    };
    const Row rows[] = {
        {"X", [](CIWinDlg& d) { d.XPPos.xx = inf; },
         [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumLR1(); },
         "maximum allowed (2.000000e+01)"},
        {"Y", [](CIWinDlg& d) { d.XPPos.yy = -inf; },
         [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumUD1(); },
         "minimum allowed (-2.000000e+01)"},
        {"Vx", [](CIWinDlg& d) { d.XVVit.xx = -inf; },
         [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumLR2(); },
         "minimum allowed (-2.000000e+01)"},
        {"Vy", [](CIWinDlg& d) { d.XVVit.yy = inf; },
         [](const CIWinDlgWindow& w) -> CombiEditNum* { return w.CombiEditNumUD2(); },
         "maximum allowed (2.000000e+01)"},
    };
    const CIWinDlg finite = dlg;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dlg = finite;
        row.give(dlg);
        window.Event_Activate();
        messages.clear();
        window.PBOk_Action();
        EXPECT_FALSE(dlg.IsOk);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(QLatin1String(row.message))) << messages[0].toStdString();
        EXPECT_EQ(window.focusWidget(), row.field(window)->EditNumC()->EF());
    }
}

TEST_F(BodyEditorTest, OkHandsTheFieldsBackAndCancelLeavesIsOkFalse)
{
    Type(window.CombiEditNumUD1(), "-3.25");
    Type(window.CombiEditNumStd2(), "2.5");
    window.CBKeepQMV()->setChecked(false);
    window.PBOk_Action();
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(dlg.XPPos, TPtDbl(1.0, -3.25));
    EXPECT_DOUBLE_EQ(dlg.XRadius, 2.5);
    EXPECT_FALSE(dlg.KeepQMV);

    window.Event_Activate();
    EXPECT_FALSE(dlg.IsOk);
    EXPECT_FALSE(window.CBKeepQMV()->isChecked());
    window.PBCancel_Action();
    EXPECT_FALSE(dlg.IsOk);
}

// A position typed beyond its range is red; the next press on any body
// shows that body's values in black, unless one is out of range (the sky is
// 40 wide: positions within 20).
TEST_F(BodyEditorTest, TheNextShowingIsRedOnlyWhereAValueIsOutOfRange)
{
    const struct {
        const char* name;
        TPtDbl position;
        bool xRed;
    } rows[] = {{"InRange", TPtDbl(-4.0, 2.0), false}, {"XOutOfRange", TPtDbl(25.0, 2.0), true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Type(window.CombiEditNumLR1(), "30");
        ASSERT_TRUE(window.CombiEditNumLR1()->EditNumC()->TextIsRed());
        window.PBCancel_Action();
        CIWinDlg other = dlg;
        other.Index = 2;
        other.XPPos = row.position;
        window.Bind(&other);
        window.Event_Activate();
        EXPECT_EQ(window.CombiEditNumLR1()->EditNumC()->TextIsRed(), row.xRed);
        const std::vector<CombiEditNum*> others{window.CombiEditNumUD1(), window.CombiEditNumLR2(),
                                                window.CombiEditNumUD2(), window.CombiEditNumStd1(),
                                                window.CombiEditNumStd2()};
        for (CombiEditNum* field : others)
            EXPECT_FALSE(field->EditNumC()->TextIsRed()) << field->objectName().toStdString();
        window.Bind(&dlg);
        window.Event_Activate();
    }
}

TEST_F(BodyEditorTest, OkWithoutEditReturnsWhatTheCallerGave)
{
    const CIWinDlg given = dlg;
    window.PBOk_Action();
    EXPECT_EQ(dlg.XPPos, given.XPPos);
    EXPECT_EQ(dlg.XVVit, given.XVVit);
    EXPECT_EQ(dlg.VVit, given.VVit);
    EXPECT_DOUBLE_EQ(dlg.XMass, given.XMass);
    EXPECT_DOUBLE_EQ(dlg.XRadius, given.XRadius);
    EXPECT_TRUE(dlg.KeepQMV);
}

namespace {

// The body editor as one of the dialog windows of the shared tests.
class BodyEditorWindow : public BodyEditorTest {
public:
    static constexpr const char* kName = "BodyEditor";
    static constexpr bool kShowingClearsTheAnswer = true;
    static constexpr int kEdits = 1;
    static constexpr int kLanguage = 2;

    void Open()
    {
        window.Event_Activate();
        window.show();
    }
    QWidget& Window() { return window; }
    QWidget* KeyTarget() { return window.CombiEditNumLR1()->EditNumC()->EF(); }
    QPushButton* CancelButton() { return window.PBCancel(); }
    bool& Answer() { return dlg.IsOk; }
    void Edit() { Type(window.CombiEditNumUD1(), "-3.25"); }
    int EditsTaken() const { return dlg.XPPos == TPtDbl(1.0, -3.25) ? 1 : 0; }
    // The fields are written while typed; only the answer tells a cancel.
    bool CallersChoiceKept() const { return true; }

    std::vector<LanguageText> Texts()
    {
        return {
            {"title", [this] { return window.windowTitle(); }, QString::fromUtf8("Parameteränderungen")},
            {"position box", [this] { return window.GBPosition()->title(); }, "Standpunkt (AE)"},
            {"momentum box", [this] { return window.CBKeepQMV()->text(); }, "Die Beibehaltung der Null-Impuls"},
            {"mass caption", [this] { return window.CombiEditNumStd1()->STTextC()->ST()->text(); }, "Masse"},
        };
    }
    std::vector<LanguageText> NewWindowTexts()
    {
        later = std::make_unique<CIWinDlgWindow>();
        return {{"velocity box", [this] { return later->GBSpeed()->title(); }, "Geschwindigkeit(AE/Jahre"}};
    }

    std::unique_ptr<CIWinDlgWindow> later;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogKeys, BodyEditorWindow, DialogWindowName);
INSTANTIATE_TYPED_TEST_SUITE_P(Dialogs, DialogLanguage, BodyEditorWindow, DialogWindowName);

} // namespace

TEST(BodyEditorSeam, HookAnswersWithoutAWindow)
{
    CIWinDlg dlg;
    dlg.IsOk = true;
    CIWinDlg::ShowModalHook = [](CIWinDlg& d) { d.XMass = 3.0; };
    dlg.ShowModal();
    CIWinDlg::ShowModalHook = nullptr;
    EXPECT_FALSE(dlg.IsOk);
    EXPECT_DOUBLE_EQ(dlg.XMass, 3.0);
}
