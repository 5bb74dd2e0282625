#include "dialogs/CIWinDlgWindow.h"

#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "dialogs/CIWinDlg.h"
#include "i18n/NumberFormat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>

void CIWinDlgWindow::CombiEditNumLR1_ValueChanged(double value)
{
    if (!m_dlg)
        return;
    m_dlg->XPPos.xx = value;
    AdjustChanges(m_x);
}

void CIWinDlgWindow::CombiEditNumUD1_ValueChanged(double value)
{
    if (!m_dlg)
        return;
    m_dlg->XPPos.yy = value;
    AdjustChanges(m_y);
}

void CIWinDlgWindow::CombiEditNumLR2_ValueChanged(double value)
{
    if (!m_dlg)
        return;
    m_dlg->XVVit.xx = value;
    AdjustChanges(m_vx);
}

void CIWinDlgWindow::CombiEditNumUD2_ValueChanged(double value)
{
    if (!m_dlg)
        return;
    m_dlg->XVVit.yy = value;
    AdjustChanges(m_vy);
}

void CIWinDlgWindow::CombiEditNumStd1_ValueChanged(double value)
{
    if (!m_dlg)
        return;
    // Compensated as the box stands now, like a velocity change: what the
    // user sees ticked is what happens.
    MomentumEdit edit = m_dlg->Momentum();
    ChangeMass(edit, value, m_keep->isChecked());
    m_dlg->SetMomentum(edit);
    AdjustChanges(m_mass);
}

void CIWinDlgWindow::AdjustChanges(const CombiEditNum* typingIn)
{
    if (!m_dlg)
        return;
    MomentumEdit edit = m_dlg->Momentum();
    AdjustVelocityChange(edit, m_keep->isChecked());
    m_dlg->SetMomentum(edit);

    ShowVelocity(m_vx, m_dlg->XVVit.xx, typingIn);
    ShowVelocity(m_vy, m_dlg->XVVit.yy, typingIn);

    // The user's own number format, decimal comma included.
    const QLocale locale;
    const QString pattern = QStringLiteral("+###.00000000");
    m_qmv->setText(QStringLiteral("M*Vx = ") + FormatNumber(m_dlg->QMV.xx, pattern, locale)
                   + QStringLiteral(" M*Vy = ") + FormatNumber(m_dlg->QMV.yy, pattern, locale));
}

void CIWinDlgWindow::ShowVelocity(CombiEditNum* field, double value, const CombiEditNum* typingIn)
{
    // Rewriting the text the user is typing in, while it still holds the
    // value just typed, would make "-1.5" impossible to type.
    if (field == typingIn && field->GetValue() == value)
        return;
    // Setting the value drops the limits the layout gave, and they stay off
    // until the next layout: they are half the sky's width in AU, which
    // says nothing about a velocity in AU per year.
    field->SetValue(value);
}
