#pragma once

#include <QDialog>

#include <functional>

class CEditNum;
class CIModifDlg;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class STText;
class TrajectoryStyleGroup;

// The window of the calculation-conditions dialog: method, steps, error
// bound, sky width and the trajectory styles, worked on in the properties
// of the CIModifDlg it is made for. Made once on the heap and hidden, never
// destroyed, by OK and Cancel. Each showing lays it out and loads it once
// (Event_Activate), so edits held only in the controls survive the window
// losing and regaining the focus, e.g. around the colour picker.
class CIModifWindow : public QDialog {
    Q_OBJECT
public:
    explicit CIModifWindow(CIModifDlg& properties, QWidget* parent = nullptr);

    // The window of CIModifDlg::instance(), made on first use; it goes when
    // the application quits.
    static CIModifWindow& shared();

    // Replaces the modal loop of RunModal: called with the shown window, it
    // works the controls as a user would. Tests only.
    static std::function<void(CIModifWindow&)> ExecHook;

    // Lays the window out and loads every control from the properties.
    void Event_Activate();
    // Runs the window modally (centred over the window that was active)
    // until OK or Cancel hides it.
    void RunModal();

    CEditNum* CEFStep() const { return m_step; }
    QGroupBox* GBMethod() const { return m_method; }
    QRadioButton* RBFixe() const { return m_fixed; }
    QRadioButton* RDAdaptativ() const { return m_adaptive; }
    QPushButton* PBOk() const { return m_ok; }
    QPushButton* PBCancel() const { return m_cancel; }
    CEditNum* CEFErrorRel() const { return m_error; }
    CEditNum* CEFSkySize() const { return m_skySize; }
    STText* STSkySize() const { return m_skyLabel; }
    QLabel* STStep() const { return m_stepLabel; }
    QLabel* STErreurRev() const { return m_errorLabel; }
    QLabel* STStepMax() const { return m_maxStepLabel; }
    CEditNum* CEFMaxStep() const { return m_maxStep; }
    TrajectoryStyleGroup& Styles() const { return *m_styles; }

    void PBOk_Action();
    void PBCancel_Action();

    // Escape and the close box cancel, as the Cancel button does.
    void reject() override;

private:
    void SetTexts();
    void ShowAdaptiveFields();
    bool RefuseUnusable(CEditNum* field);

    CIModifDlg& m_dlg;
    CEditNum* m_step;
    QGroupBox* m_method;
    QRadioButton* m_fixed;
    QRadioButton* m_adaptive;
    TrajectoryStyleGroup* m_styles;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    CEditNum* m_error;
    CEditNum* m_skySize;
    STText* m_skyLabel;
    QLabel* m_stepLabel;
    QLabel* m_errorLabel;
    QLabel* m_maxStepLabel;
    CEditNum* m_maxStep;
};
