#pragma once

#include "files/PictureExport.h"

#include <QDialog>

class AskPictureDlg;
class QCheckBox;
class QLabel;
class QPushButton;

// The save-picture dialog's window: a box choosing whether the bodies are
// exported, and a preview of the exported picture that follows the box.
// The preview is drawn from a snapshot of the canvas taken when the window
// is laid out, so a run that goes on stepping meanwhile changes nothing in
// the middle of a drawing.
class AskPictureDlgWindow : public QDialog {
    Q_OBJECT
public:
    explicit AskPictureDlgWindow(QWidget* parent = nullptr);

    // The shared window, made hidden on first use.
    static AskPictureDlgWindow& shared();

    void Bind(AskPictureDlg* dlg) { m_dlg = dlg; }

    QCheckBox* CBWithPlanets() const { return m_withPlanets; }
    QPushButton* PBOk() const { return m_ok; }
    QPushButton* PBCancel() const { return m_cancel; }
    QLabel* Canvas1() const { return m_canvas; }
    // What the preview shows now.
    const QImage& Preview() const { return m_preview; }

    // Takes a new snapshot, lays the window out for its proportions, sets
    // the captions, draws the preview and clears IsOk.
    void Event_Activate();
    void DrawCanvas();

    void CBWithPlanets_Action();
    void PBOk_Action();
    void PBCancel_Action();

    void SetLangageTexts();

protected:
    // Escape and the close box answer Cancel.
    void reject() override;

private:
    AskPictureDlg* m_dlg = nullptr;
    ExportScene m_scene;
    QImage m_preview;

    QCheckBox* m_withPlanets = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_canvas = nullptr;
};
