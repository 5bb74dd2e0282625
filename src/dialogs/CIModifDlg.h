#pragma once

#include <QColor>

#include <cstdint>
#include <functional>

// The calculation-conditions dialog as its callers see it: they fill the
// public properties, call ShowModal, then read IsOk and the properties back.
// The window itself is CIModifWindow; tests put their own answer in through
// ShowModalHook, and then no window is made.
class CIModifDlg {
public:
    // The shared dialog, created on first use.
    static CIModifDlg& instance();

    std::int32_t MethodeDeCalcul = 0; // 0 fixed step, 1 adaptive
    double PasInitial = 0.0;
    double PasMaximum = 0.0;
    double Xerror = 0.0;
    double SkyWidth = 0.0;            // astronomical units, 1 to 1000
    QColor Color1;
    QColor Color2;
    QColor Color3;
    std::int32_t PenSize1 = 1;
    std::int32_t PenSize2 = 1;
    std::int32_t PenSize3 = 1;
    bool PenVis1 = true;
    bool PenVis2 = true;
    bool PenVis3 = true;
    bool IsOk = false;
    // Which method button is selected before the method itself decides;
    // nothing sets it.
    bool PasFixe = false;

    // Shows the dialog loaded from the properties and returns once the user
    // has answered; IsOk tells OK from Cancel, and after OK the properties
    // hold what the controls show.
    void ShowModal();

    // Replaces the dialog's answer: called with the filled dialog, it sets
    // IsOk and may change the properties. Empty: the window.
    static std::function<void(CIModifDlg&)> ShowModalHook;
};
