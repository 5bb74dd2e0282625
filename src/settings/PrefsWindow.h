#pragma once

#include <QDialog>

#include <array>

class BackdropCanvas;
class CEditNum;
class CombiEditNumStd;
class PrefsDlg;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class STTextO;
class TrajectoryStyleGroup;

// The preferences window: language, update check at start, sky picture, and
// for the introduction the spacecraft, the trajectory styles, the rotation
// factors and the start delay. It works on the properties of its PrefsDlg.
// A language chosen here and a sky picture picked here act at once; the rest
// waits for OK. Cancel, Escape and the window manager's close all cancel.
class PrefsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrefsWindow(PrefsDlg& properties, QWidget* parent = nullptr);

    // Controls, named as the program's texts and tests know them.
    QGroupBox* GBSpaceCraft() const { return m_spacecraftBox; }
    BackdropCanvas* D(int k) const { return m_craft[k]; }
    QRadioButton* RB(int k) const { return m_craftButton[k]; }
    QPushButton* PBOk() const { return m_ok; }
    QPushButton* PBCancel() const { return m_cancel; }
    QComboBox* PPLangage() const { return m_langage; }
    QLabel* STLangage() const { return m_langageLabel; }
    QLabel* ImageWell1() const { return m_icon; }
    QCheckBox* CBUpdAtStart() const { return m_updAtStart; }
    BackdropCanvas* CnvPrefs() const { return m_preview; }
    QPushButton* PBLoadPict() const { return m_loadPict; }
    CEditNum* CEditNum2() const { return m_rotation2; }
    CEditNum* CEditNum3() const { return m_rotation3; }
    STTextO* STTextO1() const { return m_rotationCaption; }
    CombiEditNumStd* CombiEditNumStd1() const { return m_delay; }
    // C1-C3, C1A-C3A, UD1-UD3 and CBVis1-CBVis3.
    TrajectoryStyleGroup* Trajectories() const { return m_trajectories; }

    // Fills the window from the properties, then runs it modally.
    void ShowModal();

    // Lays every control out and loads it from the properties. With
    // reloadHeldChoices false, what lives only in the controls until OK (the
    // spacecraft button, the rotation and delay fields) keeps what the user
    // has done since the window was shown.
    void Init(bool reloadHeldChoices = true);
    // Places every control; the sizes that follow the texts are measured
    // anew, nothing is loaded.
    void LayOut();

    // Handlers.
    void D_MouseDown(int k);
    void PPLangage_Change(int row);
    void FixeLangage();
    void LoadBkPict();
    void PBOk_Action();
    void PBCancel_Action();

    // Position of a control in window coordinates, whatever its parent.
    QPoint WindowPos(const QWidget* control) const;

    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void SetLanguageTexts();
    void SetPrefsLangage();
    void MoveInWindow(QWidget* control, int left, int top);
    void DrawSpacecraft();
    void ShowSkyPreview();
    void ShowSkyPreview(const QImage& picture);

    PrefsDlg& m_props;
    QGroupBox* m_spacecraftBox;
    std::array<BackdropCanvas*, 4> m_craft{};
    std::array<QRadioButton*, 4> m_craftButton{};
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QComboBox* m_langage;
    QLabel* m_langageLabel;
    QLabel* m_icon;
    QCheckBox* m_updAtStart;
    BackdropCanvas* m_preview;
    QPushButton* m_loadPict;
    CEditNum* m_rotation2;
    CEditNum* m_rotation3;
    STTextO* m_rotationCaption;
    CombiEditNumStd* m_delay;
    TrajectoryStyleGroup* m_trajectories;
};
