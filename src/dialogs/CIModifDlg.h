#pragma once

#include <QColor>

#include <cstdint>
#include <functional>

// The calculation-conditions dialog as its callers see it: they fill the
// public properties, call ShowModal, then read IsOk and the properties back.
// Until the dialog's window exists, showing it answers OK with the values it
// was given, so a run can be set up and started end to end. Tests put their
// own answer in through ShowModalHook.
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

    // Returns once the user has answered; IsOk tells OK from Cancel.
    void ShowModal();

    // Replaces the dialog's answer: called with the filled dialog, it sets
    // IsOk and may change the properties. Empty: the built-in answer.
    static std::function<void(CIModifDlg&)> ShowModalHook;
};
