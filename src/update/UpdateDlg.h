#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// A dialog that searches for an update at the address WebAdress: it fetches
// that address (https only, nothing rendered), follows the progress with a
// bar, blinks a please-wait line once a second and after sixteen seconds asks
// whether to go on. Its buttons hide it and leave the answer in IsOk. Nothing
// in the program shows it; it exists, hidden, from the first language set-up.
class UpdateDlg : public QDialog {
    Q_OBJECT
public:
    static UpdateDlg& instance();

    bool NoError = false;
    QString ActualVersion;
    bool VersionFound = false;
    QString LastVersion;
    QString WebAdress;
    int result = 0;
    bool IsOk = false;
    bool MsgAlreadyPublished = false;
    bool MsgBAlreadyPublished = false;
    int NumberOfTry = 0;

    QPushButton* PBNo() const { return m_no; }
    QPushButton* PBYes() const { return m_yes; }
    QPushButton* PBOk() const { return m_ok; }
    QLabel* STProgramIsUpdate() const { return m_label; }
    QProgressBar* ProgBarURL() const { return m_bar; }
    QPushButton* PBAbort() const { return m_abort; }
    QTimer* TimerUpdate() const { return m_timer; }

    // The page's progress in percent (-1 while unknown) and its errors.
    void HTMLViewer1_DocumentProgressChanged(const QString& url, int progress);
    void HTMLViewer1_Error(int code, const QString& message);
    void PBNo_Action();
    void PBYes_Action();
    void PBOk_Action();
    void PBAbort_Action();
    void TimerUpdate_Action();
    void Event_Open();
    // A new search: placed controls, hidden line, count 0, timer on, page
    // fetched. Runs whenever the window becomes active.
    void Event_Activate();
    void DoAbort();

    // The title and captions of the current language.
    void SetTexts();

    // True when version text a is lower than b, field by field as whole
    // numbers (2.0.3 is lower than 2.0.10). Texts that do not both have
    // three fields give false, and once per run a message.
    bool IsVersionLessThan(const QString& a, const QString& b);
    // Warns when this class's version is older than the current one.
    void CheckVersion();

protected:
    bool event(QEvent* e) override;

private:
    UpdateDlg();
    void Layout();
    void CreateControls();
    void LoadPage();

    QPushButton* m_no = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_abort = nullptr;
    QTimer* m_timer = nullptr;
    // Bumped by every load, so a late answer of an earlier one is ignored.
    int m_load = 0;
};
