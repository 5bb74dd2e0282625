#pragma once

#include <QDialog>

class CIWinDlg;
class CombiEditNum;
class CombiEditNumLR;
class CombiEditNumStd;
class CombiEditNumUD;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The body editor's window. It edits the properties of the CIWinDlg it is
// bound to: the position, velocity and mass handlers write them at once and
// keep the total momentum (compensating the other bodies when the box is
// ticked); OK reads the remaining fields back. Each control's objectName is
// its name below, so tests and accessibility tools find it.
class CIWinDlgWindow : public QDialog {
    Q_OBJECT
public:
    explicit CIWinDlgWindow(QWidget* parent = nullptr);

    // The shared window, made hidden on first use.
    static CIWinDlgWindow& shared();

    // The properties the window shows and edits from now on (none: the
    // handlers do nothing).
    void Bind(CIWinDlg* dlg) { m_dlg = dlg; }
    CIWinDlg* Bound() const { return m_dlg; }

    QFrame* Separator1() const { return m_separator; }
    QGroupBox* GBPosition() const { return m_gbPosition; }
    CombiEditNumUD* CombiEditNumUD1() const { return m_y; }
    CombiEditNumLR* CombiEditNumLR1() const { return m_x; }
    QGroupBox* GBSpeed() const { return m_gbSpeed; }
    CombiEditNumLR* CombiEditNumLR2() const { return m_vx; }
    CombiEditNumUD* CombiEditNumUD2() const { return m_vy; }
    QLabel* C0() const { return m_c0; }
    QCheckBox* CBKeepQMV() const { return m_keep; }
    QPushButton* PBOk() const { return m_ok; }
    QPushButton* PBCancel() const { return m_cancel; }
    QLabel* STQMV() const { return m_qmv; }
    CombiEditNumStd* CombiEditNumStd1() const { return m_mass; }
    CombiEditNumStd* CombiEditNumStd2() const { return m_radius; }

    // Loads every control from the properties and takes them as the
    // references of the momentum bookkeeping; run once per showing.
    void Event_Activate();
    // Sets the six fields and the picture up from the properties and lays
    // the window out at its one size.
    void DoResize();
    // Takes the edited body's velocity change, sums the total momentum and
    // shows it. typingIn is the field whose own change brought us here.
    void AdjustChanges(const CombiEditNum* typingIn = nullptr);

    void CombiEditNumLR1_ValueChanged(double value);
    void CombiEditNumUD1_ValueChanged(double value);
    void CombiEditNumLR2_ValueChanged(double value);
    void CombiEditNumUD2_ValueChanged(double value);
    void CombiEditNumStd1_ValueChanged(double value);
    // Refuses a value no run could hold, or one the user changed to one
    // outside its field's limits (the field keeps the focus, its text
    // selected); otherwise reads the fields back, sets IsOk and hides the
    // window.
    void PBOk_Action();
    void PBCancel_Action();

    // The texts that follow the language at once.
    void SetLangageTexts();

protected:
    // Escape and the close box answer Cancel.
    void reject() override;

private:
    void CreateControls();
    void DrawBodyPicture();
    void ShowVelocity(CombiEditNum* field, double value, const CombiEditNum* typingIn);
    bool RefusedOnOk();

    CIWinDlg* m_dlg = nullptr;
    double m_halfSky = 0.0;   // the position and velocity range, set by DoResize
    double m_massMin = 0.0;   // the mass field's minimum, set by DoResize

    QFrame* m_separator = nullptr;
    QGroupBox* m_gbPosition = nullptr;
    CombiEditNumUD* m_y = nullptr;
    CombiEditNumLR* m_x = nullptr;
    QGroupBox* m_gbSpeed = nullptr;
    CombiEditNumLR* m_vx = nullptr;
    CombiEditNumUD* m_vy = nullptr;
    QLabel* m_c0 = nullptr;
    QCheckBox* m_keep = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_qmv = nullptr;
    CombiEditNumStd* m_mass = nullptr;
    CombiEditNumStd* m_radius = nullptr;
};
