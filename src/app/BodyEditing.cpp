#include "app/App.h"

#include "app/RunWindow.h"
#include "dialogs/CIWinDlg.h"
#include "files/ConditionsRecord.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QPointer>
#include <QTimer>

namespace {

bool AcceptedVector(const TPtDbl& p)
{
    return ConditionsNumberAccepted(p.xx) && ConditionsNumberAccepted(p.yy);
}

} // namespace

void App::BodyPressed(int body)
{
    // The editor may give the body a new picture, which replaces the sprite
    // whose press brought us here: open it only once that press is over.
    QTimer::singleShot(0, this, [this, body] { EditBody(body); });
}

void App::EditBody(int body)
{
    RunWindow* w = m_runWindow;
    if (!w || w->Mode() != 1 || body < 0 || body >= w->BodyCount() || w->BodyCount() != 3)
        return;

    CIWinDlg& dlg = CIWinDlg::instance();
    dlg.Index = body;
    for (int i = 0, k = 0; i < 3; ++i) {
        if (i == body) {
            dlg.XPPos = w->PPos(i);
            dlg.XVVit = w->VVit(i);
            dlg.XMass = w->Masse(i);
        } else {
            dlg.PPos[k] = w->PPos(i);
            dlg.VVit[k] = w->VVit(i);
            dlg.Mass[k] = w->Masse(i);
            ++k;
        }
    }
    TPtDbl momentum(0.0, 0.0);
    for (int i = 0; i < 3; ++i) {
        momentum.xx += w->Masse(i) * w->VVit(i).xx;
        momentum.yy += w->Masse(i) * w->VVit(i).yy;
    }
    dlg.QMV = momentum;
    dlg.KeepCDG = w->KeepCDG(body);
    dlg.KeepQMV = w->KeepQMV(body);
    dlg.XRadius = w->Radius(body);

    // The run pauses while the editor is open, so what it shows stays the
    // state it edits.
    const bool timerWasOn = w->TimerEnabled();
    w->SetTimerEnabled(false);
    dlg.ShowModal();
    if (timerWasOn)
        w->SetTimerEnabled(true);
    if (!dlg.IsOk)
        return;

    // Only what a conditions file would hold is taken, value by value: an
    // edited run can always be saved and opened again.
    bool changed = false;
    for (int i = 0, k = 0; i < 3; ++i) {
        const TPtDbl& editedPos = i == body ? dlg.XPPos : dlg.PPos[k];
        const TPtDbl& editedVit = i == body ? dlg.XVVit : dlg.VVit[k];
        const TPtDbl newPos = AcceptedVector(editedPos) ? editedPos : w->PPos(i);
        const TPtDbl newVit = AcceptedVector(editedVit) ? editedVit : w->VVit(i);
        if (w->PPos(i).Operator_Subtract(newPos).Len() != 0.0)
            changed = true;
        if (w->VVit(i).Operator_Subtract(newVit).Len() != 0.0)
            changed = true;
        w->SetMotion(i, newPos, newVit);
        if (i != body)
            ++k;
    }
    // A radius changes the picture, not the motion: the initial conditions
    // and the search for a period stay as they are.
    if (ConditionsRadiusAccepted(dlg.XRadius) && w->Radius(body) != dlg.XRadius) {
        w->SetRadius(body, dlg.XRadius);
        w->ResizePlanet(body, RealToInt32(64.0 * ScreenFactor * w->SkyZoom() * dlg.XRadius));
    }
    if (ConditionsMassAccepted(dlg.XMass)) {
        if (w->Masse(body) != dlg.XMass)
            changed = true;
        w->SetMasse(body, dlg.XMass);
    }
    w->SetKeepFlags(body, dlg.KeepCDG, dlg.KeepQMV);
    // A new motion, at any step: as after the conditions dialog's OK, the
    // present state becomes the initial conditions, so that conditions saved
    // from now on give the motion that follows the edit, from where the
    // search for its period starts again.
    if (changed)
        w->ResetCI();
    w->LoadStateFromBodies();
    w->PlaceBodies();
    // A new motion: whatever period the old one had says nothing about it.
    if (changed)
        w->RestartPeriodSearch();
    RadudBasic::instance().CalculConditionsHaveChanged = true;
    UpdateMenus();
}
