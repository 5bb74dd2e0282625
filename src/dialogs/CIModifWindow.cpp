/*
 * Builds the conditions window once and, on each showing, lays it out again and loads it from the
 * CIModifDlg it holds by reference. Event_Activate chains each control's position from the method
 * box. It then loads the four numeric fields, the style rows and the method buttons. The step,
 * error and sky fields write their property as the user types. OK checks the fields, copies every
 * control back and sets IsOk. Cancel, Escape and the close box clear IsOk. One window lives in
 * g_shared: shared() makes it for CIModifDlg::instance() and the quit signal deletes it, and
 * ExecHook lets tests drive RunModal without a modal loop.
 */
#include "dialogs/CIModifWindow.h"

#include "controls/CEditNum.h"
#include "controls/RadioTabStop.h"
#include "controls/STText.h"
#include "dialogs/CIModifDlg.h"
#include "dialogs/TrajectoryStyleGroup.h"
#include "display/DialogParent.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Margin and width handed to every CEditNum's Resize by LoadField.
constexpr int kFieldMargin = 3;
constexpr int kFieldWidth = 100;
constexpr QSize kLabelSize(114, 20);
constexpr QSize kButtonSize(100, 20);

// Right-aligned label of the fixed label size; plain text so a translated caption containing
// markup characters is shown literally.
QLabel* NewLabel(QWidget* parent, const char* name, QPoint at)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(QRect(at, kLabelSize));
    return label;
}

// Only positions the field; its size comes from the Resize in LoadField at each showing.
CEditNum* NewField(QWidget* parent, const char* name, QPoint at)
{
    auto* field = new CEditNum(parent);
    field->setObjectName(name);
    field->move(at);
    return field;
}

// A field loaded as every field of this window is: the value before its
// limits, which setting a value clears.
void LoadField(CEditNum* field, const char* format, double value, double min, double max)
{
    field->Resize(kFieldMargin, kFieldWidth);
    field->AFormat = QString::fromLatin1(format);
    field->SetValue(value);
    field->SetMinValue(min);
    field->SetMaxValue(max);
    field->SetLangage();
}

// The single window; null before the first shared() call and again after the application quits.
CIModifWindow* g_shared = nullptr;

} // namespace

std::function<void(CIModifWindow&)> CIModifWindow::ExecHook;

// The properties are held by reference, so every write below lands in that CIModifDlg; most
// positions given here are replaced by Event_Activate.
CIModifWindow::CIModifWindow(CIModifDlg& properties, QWidget* parent)
    : QDialog(parent), m_dlg(properties)
{
    setObjectName("CIModifDlg");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // Placeholder size until Event_Activate computes the real one from the layout.
    resize(600, 400);

    m_step = NewField(this, "CEFStep", QPoint(321, 28));

    m_method = new QGroupBox(this);
    m_method->setObjectName("GBMethod");
    m_method->setGeometry(20, 9, 162, 78);
    m_fixed = new QRadioButton(m_method);
    m_fixed->setObjectName("RBFixe");
    m_fixed->setGeometry(16, 24, 100, 20);
    m_adaptive = new QRadioButton(m_method);
    m_adaptive->setObjectName("RDAdaptativ");
    m_adaptive->setGeometry(16, 50, 139, 20);

    // The style group gets pointers to the three bodies' colour, pen size and visibility
    // properties rather than copies.
    TrajectoryStyleRefs refs;
    refs.Color = {&m_dlg.Color1, &m_dlg.Color2, &m_dlg.Color3};
    refs.PenSize = {&m_dlg.PenSize1, &m_dlg.PenSize2, &m_dlg.PenSize3};
    refs.PenVis = {&m_dlg.PenVis1, &m_dlg.PenVis2, &m_dlg.PenVis3};
    m_styles = new TrajectoryStyleGroup(this, refs, &InterfaceTexts::StrVisibleTraj);
    // Its return value is not needed here; Event_Activate places the rows again and uses the
    // bottom it returns.
    m_styles->PlaceRows(44, 99);

    m_ok = new QPushButton(this);
    m_ok->setObjectName("PBOk");
    m_ok->setGeometry(QRect(QPoint(20, 360), kButtonSize));
    // As default button, OK is the one Enter presses from a field.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName("PBCancel");
    m_cancel->setGeometry(QRect(QPoint(279, 361), kButtonSize));

    m_error = NewField(this, "CEFErrorRel", QPoint(321, 59));
    m_skySize = NewField(this, "CEFSkySize", QPoint(220, 277));
    m_skyLabel = new STText(this);
    m_skyLabel->setObjectName("STSkySize");
    m_skyLabel->move(93, 278);
    m_stepLabel = NewLabel(this, "STStep", QPoint(194, 28));
    m_errorLabel = NewLabel(this, "STErreurRev", QPoint(194, 55));
    m_maxStepLabel = NewLabel(this, "STStepMax", QPoint(194, 87));
    m_maxStep = NewField(this, "CEFMaxStep", QPoint(319, 88));

    // Keyboard order as the window reads: the method, the step fields top
    // to bottom beside it, the bodies' boxes, the sky, then OK and Cancel.
    QWidget* order[] = {m_fixed,           m_adaptive,        m_step->EF(),      m_maxStep->EF(),
                        m_error->EF(),     m_styles->Box(0),  m_styles->Box(1),  m_styles->Box(2),
                        m_skySize->EF(),   m_ok,              m_cancel};
    // Links each control to the next: k = 1 makes Tab go from the fixed-step button to the
    // adaptive one, and so on up to Cancel.
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    KeepTabOnChosen({m_fixed, m_adaptive});

    // The initial step, error and sky width follow every typed value at once; the largest step has
    // no such link and is written only by OK.
    connect(m_step, &CEditNum::TextFieldChanged, this, [this](double v) { m_dlg.PasInitial = v; });
    // toggled fires on both checking and unchecking, so this one connection covers a switch in
    // either direction.
    connect(m_fixed, &QRadioButton::toggled, this, &CIModifWindow::ShowAdaptiveFields);
    connect(m_ok, &QPushButton::clicked, this, &CIModifWindow::PBOk_Action);
    connect(m_cancel, &QPushButton::clicked, this, &CIModifWindow::PBCancel_Action);
    connect(m_error, &CEditNum::TextFieldChanged, this, [this](double v) { m_dlg.Xerror = v; });
    connect(m_skySize, &CEditNum::TextFieldChanged, this, [this](double v) { m_dlg.SkyWidth = v; });

    // Texts are set now and again on every language change.
    SetTexts();
    connect(&radud(), &RadudBasic::languageChanged, this, &CIModifWindow::SetTexts);
}

CIModifWindow& CIModifWindow::shared()
{
    // Made on first use for the shared dialog, which is the object CIModifDlg::ShowModal copies
    // into before showing the window.
    if (!g_shared) {
        g_shared = new CIModifWindow(CIModifDlg::instance());
        // The window has no parent, so nothing else deletes it; resetting g_shared means a later
        // call would build a fresh one.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete g_shared;
            g_shared = nullptr;
        });
    }
    return *g_shared;
}

void CIModifWindow::SetTexts()
{
    const InterfaceTexts& t = radud().texts();
    setWindowTitle(t.CIModifDlg_Title);
    m_method->setTitle(t.CIModifDlg_GBMethod);
    m_fixed->setText(t.CIModifDlg_RBFixe);
    m_adaptive->setText(t.CIModifDlg_RDAdaptativ);
    m_stepLabel->setText(t.CIModifDlg_STStep);
    m_errorLabel->setText(t.CIModifDlg_STErreurRev);
    m_maxStepLabel->setText(t.CIModifDlg_STStepMax);
    m_skyLabel->SetText(t.CIModifDlg_STSkySize);
}

void CIModifWindow::Event_Activate()
{
    m_method->move(20, 20);

    // With the method box at x 20 and 162 wide, the step label starts at 187, 5 px to its right;
    // its fixed width 114 puts the step field at 187 + 114 + 1 = 302.
    m_stepLabel->move(m_method->x() + m_method->width() + 5, 18);
    m_step->move(m_stepLabel->x() + m_stepLabel->width() + 1, m_stepLabel->y());
    // Step limits: 0.000001 to 1.
    LoadField(m_step, "0.######", m_dlg.PasInitial, 0.000001, 1.0);

    // Each row goes 14 px below the previous label: 18 + 20 + 14 = 52 for the largest step, whose
    // field sits 4 px higher at 48.
    m_maxStepLabel->move(m_stepLabel->x(), m_stepLabel->y() + m_stepLabel->height() + 14);
    m_maxStep->move(m_step->x(), m_maxStepLabel->y() - 4);
    LoadField(m_maxStep, "0.######", m_dlg.PasMaximum, 0.000001, 1.0);

    // The error label lands at 52 + 20 + 14 = 86; its field is offset 5 px from the label, not 1,
    // so it starts at 306 rather than 302.
    m_errorLabel->move(m_stepLabel->x(), m_maxStepLabel->y() + m_maxStepLabel->height() + 14);
    m_error->move(m_errorLabel->x() + m_errorLabel->width() + 5, m_errorLabel->y() - 4);
    // Relative error limits: 1e-12 to 0.1.
    LoadField(m_error, "#.00E", m_dlg.Xerror, 1e-12, 0.1);

    // The style rows start 5 px under the method box, at 20 + 78 + 5 = 103; the bottom the group
    // returns sets the sky row's top.
    const int rowsBottom = m_styles->PlaceRows(20, m_method->y() + m_method->height() + 5);
    m_styles->DrawBodyPictures();

    // The window width is the step field's right edge plus a 20 px margin, so the step column
    // decides it.
    const int width = m_step->x() + m_step->width() + 20;

    m_skyLabel->move(m_skyLabel->x(), rowsBottom + 9);
    m_skySize->move(m_skySize->x(), m_skyLabel->y() - 4);
    // Sky width limits: 1 to 1000, as the header's unit note says.
    LoadField(m_skySize, "####.00", m_dlg.SkyWidth, 1.0, 1000.0);
    // Centres label, 5 px gap and field together: with width 460, label 120 and field 100, (460 −
    // 225) / 2 = 117.5, rounded to a whole pixel by RealToInt32.
    const int skyLeft =
        RealToInt32((width - m_skyLabel->width() - m_skySize->width() - 5) / 2.0);
    m_skyLabel->move(skyLeft, m_skyLabel->y());
    m_skySize->move(skyLeft + m_skyLabel->width() + 5, m_skySize->y());

    const InterfaceTexts& t = radud().texts();
    m_ok->setText(t.StrOk);
    m_cancel->setText(t.StrCancel);
    // OK sits 5 px under the sky field; Cancel is right-aligned with the same 20 px margin, and
    // the window ends 20 px below the buttons.
    m_ok->move(20, m_skySize->y() + m_skySize->height() + 5);
    m_cancel->move(width - 20 - m_cancel->width(), m_ok->y());
    resize(width, m_ok->y() + m_ok->height() + 20);

    // Cleared first so that any ending other than OK leaves it false.
    m_dlg.IsOk = false;
    (m_dlg.PasFixe ? m_fixed : m_adaptive)->setChecked(true);
    m_styles->LoadBoxes();
    (m_dlg.MethodeDeCalcul == 0 ? m_fixed : m_adaptive)->setChecked(true);
    // Called directly because checking a button already checked emits no toggled, which would
    // leave the fields shown or hidden as the last showing left them.
    ShowAdaptiveFields();
    m_styles->RedrawCAN();
    // Each showing starts in the first field, the integration step.
    m_step->EF()->setFocus(Qt::OtherFocusReason);
}

void CIModifWindow::ShowAdaptiveFields()
{
    // The two buttons are exclusive within their box, so not fixed means adaptive.
    const bool adaptive = !m_fixed->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_errorLabel), static_cast<QWidget*>(m_error),
                             static_cast<QWidget*>(m_maxStepLabel), static_cast<QWidget*>(m_maxStep)})
        control->setVisible(adaptive);
}

void CIModifWindow::RunModal()
{
    const OpenOverDialogParent over(*this);
    // Tests: the window is shown without a modal loop, the hook works it, and it is hidden
    // afterwards unless OK or Cancel already did so.
    if (ExecHook) {
        show();
        ExecHook(*this);
        if (isVisible())
            hide();
        return;
    }
    // rect().center() is in the window's own coordinates, so subtracting it puts this window's
    // centre on the active window's centre.
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        move(active->geometry().center() - rect().center());
    // Returns once accept or reject has ended the loop.
    exec();
}

bool CIModifWindow::RefuseUnusable(CEditNum* field)
{
    // A value the user changed to one the field calls out of range is
    // refused as the field told it: a step above 1 leaves the sky in a few
    // steps. One a conditions file brought passes as it stands, since the
    // file runs with it.
    if (field->RefuseOutsideLimits())
        return true;
    // A step of 0.01 returns false here; 0, a negative value, NaN or an infinity fall through to
    // the message.
    const double value = field->GetValue();
    if (std::isfinite(value) && value > 0.0)
        return false;
    // A step or a sky of 0, or past every number, is of no use whoever gave
    // it; the field's own message names its limit.
    field->ShowRangeMessage();
    // Returning true makes PBOk_Action stop at this field.
    field->SelectForRetyping();
    return true;
}

void CIModifWindow::PBOk_Action()
{
    // The largest step and the error bound only count for the adaptive
    // method: hidden, they are not checked, and the fixed step leaves them
    // unused.
    const bool adaptive = !m_fixed->isChecked();
    // Short-circuited: the first refused field ends the checks, so only one message is shown, in
    // the order step, largest step, error, sky; the middle two are skipped for the fixed method.
    if (RefuseUnusable(m_step) || (adaptive && (RefuseUnusable(m_maxStep) || RefuseUnusable(m_error)))
        || RefuseUnusable(m_skySize))
        return;
    // All four values are copied back, the hidden adaptive ones included.
    m_dlg.IsOk = true;
    m_dlg.PasInitial = m_step->GetValue();
    m_dlg.PasMaximum = m_maxStep->GetValue();
    m_dlg.SkyWidth = m_skySize->GetValue();
    m_dlg.Xerror = m_error->GetValue();
    m_dlg.PenVis1 = m_styles->Box(0)->isChecked();
    m_dlg.PenVis2 = m_styles->Box(1)->isChecked();
    m_dlg.PenVis3 = m_styles->Box(2)->isChecked();
    // 0 for the fixed step, 1 for adaptive.
    m_dlg.MethodeDeCalcul = m_fixed->isChecked() ? 0 : 1;
    // Ends the modal loop with the window hidden, ready for the next showing.
    accept();
}

void CIModifWindow::PBCancel_Action()
{
    m_dlg.IsOk = false;
    // The base reject, not the override, which would call this method again without end.
    QDialog::reject();
}

void CIModifWindow::reject()
{
    // Every way of dismissing the window passes through PBCancel_Action, so IsOk is cleared each
    // time.
    PBCancel_Action();
}
