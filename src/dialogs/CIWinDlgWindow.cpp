/*
 * The body-editor window, built once and bound to one CIWinDlg per showing. Event_Activate lays it
 * out through DoResize and records the reference position, velocity and mass. It then refreshes
 * the momentum label. On OK the mass, radius, positions and velocities are checked first against
 * the conditions-file acceptance rules and then against their fields' own limits. The first
 * failure is refused with a message and the focus; otherwise position, velocity, radius and the
 * box are written back with IsOk set. Cancel, Escape and the close box clear IsOk, and the texts
 * follow every language change.
 */
#include "dialogs/CIWinDlgWindow.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "controls/NumberTexts.h"
#include "controls/NumericFieldFeedback.h"
#include "controls/RangeMessages.h"
#include "dialogs/CIWinDlg.h"
#include "dialogs/NamedControl.h"
#include "dialogs/SharedDialogWindow.h"
#include "files/ConditionsRecord.h"
#include "i18n/RadudBasic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Changes only the point size, keeping the control's font family and style.
void SetTextSize10(QWidget* control)
{
    QFont font = control->font();
    font.setPointSize(10);
    control->setFont(font);
}

// The field's own range message, shown again for a value OK cannot take,
// and the field takes the focus with its text selected.
void Refuse(CombiEditNum* field, double value, double limit)
{
    // The limit that matters follows the sign: a positive value is checked against the maximum,
    // anything else against the minimum.
    const bool fieldKnowsItsLimit =
        value > 0 ? field->EditNumC()->HasMaxValue() : field->EditNumC()->HasMinValue();
    // An infinity on a field that holds the limit it passed gets the field's own message.
    if (std::isinf(value) && fieldKnowsItsLimit) {
        // Past every limit: the field's message says which of its own.
        field->EditNumC()->ShowRangeMessage();
    } else if (!std::isnan(value)) {
        // A velocity rewritten by the momentum balance has no limits of
        // its own any more: name the one OK checks it against.
        RangeTemplates templates;
        RangeTemplatesFor(radud().Langage, templates);
        const QString pattern = QStringLiteral("-#.000000e");
        // Only +∞ takes the above template; finite values, negative or positive, take the below
        // one.
        const bool above = std::isinf(value) && value > 0;
        // For an infinity the limit is shown with the value's sign: with a limit of −10, +∞ shows
        // 10 and −∞ shows −10; a finite value shows the limit as given.
        const double shownLimit = std::isinf(value) ? std::copysign(std::fabs(limit), value) : limit;
        numericFieldFeedback().showMessage(
            field->EditNumC(), BuildRangeMessage(above ? templates.above : templates.below,
                                                 FieldRealText(value, pattern),
                                                 FieldRealText(shownLimit, pattern)));
    } else {
        // A NaN gets only the beep, with no message.
        numericFieldFeedback().beep();
    }
    // Every branch leaves the field's text selected for retyping.
    field->EditNumC()->SelectForRetyping();
}

} // namespace

CIWinDlgWindow& CIWinDlgWindow::shared()
{
    return SharedDialogWindow<CIWinDlgWindow>();
}

CIWinDlgWindow::CIWinDlgWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CIWinDlg"));
    // Modal in itself as well as through exec.
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(618, 400);
    CreateControls();
    SetLangageTexts();
    connect(&radud(), &RadudBasic::languageChanged, this, &CIWinDlgWindow::SetLangageTexts);
}

void CIWinDlgWindow::CreateControls()
{
    // Most of these positions and the composites' zero sizes are replaced at each showing by
    // DoResize and SetUp.
    m_separator = CreateNamed<QFrame>(this, "Separator1", {281, 85, 20, 86});
    m_separator->setFrameShape(QFrame::VLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_gbPosition = CreateNamed<QGroupBox>(this, "GBPosition", {22, 71, 255, 100});
    m_y = CreateNamed<CombiEditNumUD>(this, "CombiEditNumUD1", {155, 96, 0, 0});
    m_x = CreateNamed<CombiEditNumLR>(this, "CombiEditNumLR1", {43, 96, 0, 0});
    m_gbSpeed = CreateNamed<QGroupBox>(this, "GBSpeed", {325, 71, 255, 100});
    m_vx = CreateNamed<CombiEditNumLR>(this, "CombiEditNumLR2", {335, 102, 0, 0});
    m_vy = CreateNamed<CombiEditNumUD>(this, "CombiEditNumUD2", {462, 101, 0, 0});
    m_c0 = CreateNamed<QLabel>(this, "C0", {276, 14, 48, 48});
    // The picture is left out of the keyboard focus chain.
    m_c0->setFocusPolicy(Qt::NoFocus);
    m_keep = CreateNamed<QCheckBox>(this, "CBKeepQMV", {173, 183, 255, 32});
    SetTextSize10(m_keep);
    m_ok = CreateNamed<QPushButton>(this, "PBOk", {25, 327, 100, 20});
    m_ok->setDefault(true);
    m_cancel = CreateNamed<QPushButton>(this, "PBCancel", {480, 327, 100, 20});
    m_qmv = CreateNamed<QLabel>(this, "STQMV", {22, 254, 576, 20});
    SetTextSize10(m_qmv);
    m_qmv->setAlignment(Qt::AlignCenter);
    m_qmv->setTextFormat(Qt::PlainText);
    m_mass = CreateNamed<CombiEditNumStd>(this, "CombiEditNumStd1", {335, 12, 0, 0});
    m_radius = CreateNamed<CombiEditNumStd>(this, "CombiEditNumStd2", {83, 12, 0, 0});

    // Only the four position and velocity fields and the mass are connected; the radius is read
    // once, at OK.
    connect(m_y, &CombiEditNum::ValueChanged, this, &CIWinDlgWindow::CombiEditNumUD1_ValueChanged);
    connect(m_x, &CombiEditNum::ValueChanged, this, &CIWinDlgWindow::CombiEditNumLR1_ValueChanged);
    connect(m_vx, &CombiEditNum::ValueChanged, this, &CIWinDlgWindow::CombiEditNumLR2_ValueChanged);
    connect(m_vy, &CombiEditNum::ValueChanged, this, &CIWinDlgWindow::CombiEditNumUD2_ValueChanged);
    connect(m_mass, &CombiEditNum::ValueChanged, this, &CIWinDlgWindow::CombiEditNumStd1_ValueChanged);
    connect(m_ok, &QPushButton::clicked, this, &CIWinDlgWindow::PBOk_Action);
    connect(m_cancel, &QPushButton::clicked, this, &CIWinDlgWindow::PBCancel_Action);

    // The order the user reads the window in: the top row, the position,
    // the velocity, then the box and the buttons.
    QWidget* order[] = {m_radius->EditNumC()->EF(), m_mass->EditNumC()->EF(),
                        m_x->EditNumC()->EF(),      m_y->EditNumC()->EF(),
                        m_vx->EditNumC()->EF(),     m_vy->EditNumC()->EF(),
                        m_keep,                     m_ok,
                        m_cancel};
    // Each control Tabs to the next: radius, mass, X, Y, Vx, Vy, the box, OK, Cancel.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CIWinDlgWindow::SetLangageTexts()
{
    const InterfaceTexts& texts = radud().texts();
    setWindowTitle(texts.CIWinDlg_Title);
    m_gbPosition->setTitle(texts.CIWinDlg_GBPosition);
    m_gbSpeed->setTitle(texts.CIWinDlg_GBSpeed);
    m_keep->setText(texts.CIWinDlg_CBKeepQMV);
    m_mass->SetText(texts.CIWinDlg_CombiEditNumStd1);
    // The radius is not in this loop.
    for (CombiEditNum* field : {static_cast<CombiEditNum*>(m_mass), static_cast<CombiEditNum*>(m_y),
                                static_cast<CombiEditNum*>(m_x), static_cast<CombiEditNum*>(m_vy),
                                static_cast<CombiEditNum*>(m_vx)})
        field->Setlangage();
}

void CIWinDlgWindow::Event_Activate()
{
    // Nothing to load without bound properties.
    if (!m_dlg)
        return;
    CIWinDlg& d = *m_dlg;
    d.IsOk = false;
    // Loads the fields from the properties first; the references below are then taken from the
    // same values.
    DoResize();
    d.XPPos0 = d.XPPos;
    d.XVVit0 = d.XVVit;
    // No velocity change has been made yet at opening.
    d.DV = TPtDbl(0.0, 0.0);
    d.XMass0 = d.XMass;
    m_keep->setChecked(d.KeepQMV);
    m_ok->setText(radud().texts().StrOk);
    m_cancel->setText(radud().texts().StrCancel);
    // Computes the momentum balance and the momentum label from the fresh references.
    AdjustChanges();
    // The radius field comes first in the Tab order.
    m_radius->EditNumC()->EF()->setFocus(Qt::OtherFocusReason);
}

bool CIWinDlgWindow::RefusedOnOk()
{
    const CIWinDlg& d = *m_dlg;
    // The mass is checked from the property, which the mass handler keeps up to date, while the
    // radius is read from its field.
    if (!ConditionsMassAccepted(d.XMass)) {
        Refuse(m_mass, d.XMass, m_massMin);
        return true;
    }
    const double radius = m_radius->GetValue();
    if (!ConditionsRadiusAccepted(radius)) {
        Refuse(m_radius, radius, 0.1);
        return true;
    }
    for (CombiEditNum* field : {static_cast<CombiEditNum*>(m_x), static_cast<CombiEditNum*>(m_y),
                                static_cast<CombiEditNum*>(m_vx), static_cast<CombiEditNum*>(m_vy)}) {
        if (!ConditionsNumberAccepted(field->GetValue())) {
            // With m_halfSky 10, a Vx of +∞ has −10 turned into 10 by Refuse and is reported as
            // above 10.
            Refuse(field, field->GetValue(), -m_halfSky);
            return true;
        }
    }
    // A value the user changed to one its field calls out of range is
    // refused as the field told it, in the order the window reads; a body
    // already past the sky's edge may still change its mass or radius. The
    // velocities keep no limits of their own once the momentum balance has
    // written them.
    for (CombiEditNum* field : {static_cast<CombiEditNum*>(m_radius), static_cast<CombiEditNum*>(m_mass),
                                static_cast<CombiEditNum*>(m_x), static_cast<CombiEditNum*>(m_y),
                                static_cast<CombiEditNum*>(m_vx), static_cast<CombiEditNum*>(m_vy)}) {
        // Stops at the first field that refuses, which has already told the user.
        if (field->EditNumC()->RefuseOutsideLimits())
            return true;
    }
    return false;
}

void CIWinDlgWindow::PBOk_Action()
{
    // Unbound: closes without writing anything.
    if (!m_dlg) {
        QDialog::accept();
        return;
    }
    if (RefusedOnOk())
        return;
    CIWinDlg& d = *m_dlg;
    d.IsOk = true;
    // The mass is not written here; the mass handler has already kept XMass.
    d.XPPos = TPtDbl(m_x->GetValue(), m_y->GetValue());
    d.XVVit = TPtDbl(m_vx->GetValue(), m_vy->GetValue());
    d.XRadius = m_radius->GetValue();
    d.KeepQMV = m_keep->isChecked();
    QDialog::accept();
}

void CIWinDlgWindow::PBCancel_Action()
{
    if (m_dlg)
        m_dlg->IsOk = false;
    // The base reject, since the override calls this method.
    QDialog::reject();
}

void CIWinDlgWindow::reject()
{
    // Escape and the close box clear IsOk the same way as Cancel.
    PBCancel_Action();
}
