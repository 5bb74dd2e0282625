#include "RunModelFixture.h"

#include "controls/CEditNum.h"
#include "controls/NumericFieldFeedback.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/CIModifWindow.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "support/ScriptedColorPicker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The conditions window itself, worked through its controls, during a run.
class ConditionsDialogRun : public RunModelFixture {
protected:
    void SetUp() override
    {
        RunModelFixture::SetUp();
        numericFieldFeedback().beep = [] { };
        numericFieldFeedback().showMessage = [this](QWidget*, const QString& m) { messages << m; };
    }
    void TearDown() override
    {
        CIModifWindow::ExecHook = nullptr;
        numericFieldFeedback() = DefaultNumericFieldFeedback();
        RunModelFixture::TearDown();
    }

    static void Type(CEditNum* field, const QString& text)
    {
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), text);
    }
    // From here on the menu's command shows the real window.
    void UseTheWindow(std::function<void(CIModifWindow&)> user)
    {
        CIModifDlg::ShowModalHook = nullptr;
        CIModifWindow::ExecHook = std::move(user);
    }
    StateArray CurrentState() const
    {
        StateArray s;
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
        EXPECT_TRUE(window.RDAdaptativ()->isChecked());
        QTest::mouseClick(window.RBFixe(), Qt::LeftButton);
        Type(window.CEFStep(), "0.005");
        Type(window.CEFSkySize(), "6");
        QTest::mouseClick(window.Styles().Swatch(0), Qt::LeftButton);
        QTest::mouseClick(window.PBOk(), Qt::LeftButton);
    });
    mw->ModifyCalculConditions();
    EXPECT_EQ(dataPlanets().MethodeDeCalcul, 0);
    EXPECT_EQ(mw->Run.Pas, 0.005);
    EXPECT_EQ(dataPlanets().SkyWidth, 6.0);
    EXPECT_EQ(mw->Planet[0].Traj.AColor, QColor(0, 128, 255));
    EXPECT_TRUE(mw->Timer1()->isActive());
    EXPECT_EQ(mw->Run.Time, time);
    EXPECT_EQ(CurrentState(), state);
    Ticks(4);
    EXPECT_EQ(mw->Run.Index, 14);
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
        stayedOpen = window.isVisible();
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
    EXPECT_EQ(mw->Run.Index, 6);
}

} // namespace
