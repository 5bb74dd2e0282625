/*
 * Binds the window to an AskPictureDlg for one showing. Event_Activate takes the scene snapshot,
 * stacks box, preview and buttons from the top and draws the preview. Toggling the box redraws the
 * preview, and OK or Cancel write the answer back through the binding. Captions follow language
 * changes.
 */
#include "dialogs/AskPictureDlgWindow.h"

#include "dialogs/AskPictureDlg.h"
#include "dialogs/NamedControl.h"
#include "dialogs/SharedDialogWindow.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kDesignPreviewHeight = 200;

// The preview keeps its width and takes the canvas's shape; a canvas that
// has no size yet keeps the design height.
int PreviewHeight(int previewWidth, QSize canvas)
{
    // A canvas side of zero or less gives no shape to copy, and a zero width would divide by zero.
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return kDesignPreviewHeight;
    // The 64-bit product cannot overflow before the division. Example: preview width 300 and a
    // canvas of 800 x 600 give 225.
    const qint64 product = static_cast<qint64>(previewWidth) * canvas.height();
    return RealToInt32(static_cast<double>(product) / canvas.width());
}

} // namespace

AskPictureDlgWindow& AskPictureDlgWindow::shared()
{
    return SharedDialogWindow<AskPictureDlgWindow>();
}

AskPictureDlgWindow::AskPictureDlgWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AskPictureDlg"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(357, 306);
    // Design geometry; Event_Activate moves and resizes most of it before each showing.
    m_withPlanets = CreateNamed<QCheckBox>(this, "CBWithPlanets", {110, 14, 136, 20});
    m_ok = CreateNamed<QPushButton>(this, "PBOk", {20, 258, 100, 20});
    m_ok->setDefault(true);
    m_cancel = CreateNamed<QPushButton>(this, "PBCancel", {237, 258, 100, 20});
    m_canvas = CreateNamed<QLabel>(this, "Canvas1", {20, 46, 300, kDesignPreviewHeight});
    m_canvas->setFocusPolicy(Qt::NoFocus);

    connect(m_withPlanets, &QCheckBox::toggled, this, &AskPictureDlgWindow::CBWithPlanets_Action);
    connect(m_ok, &QPushButton::clicked, this, &AskPictureDlgWindow::PBOk_Action);
    connect(m_cancel, &QPushButton::clicked, this, &AskPictureDlgWindow::PBCancel_Action);
    SetLangageTexts();
    connect(&radud(), &RadudBasic::languageChanged, this, &AskPictureDlgWindow::SetLangageTexts);
}

void AskPictureDlgWindow::SetLangageTexts()
{
    setWindowTitle(radud().texts().AskPictureDlg_Title);
    m_withPlanets->setText(radud().texts().AskPictureDlg_CBWithPlanets);
    // Never narrower than its caption in any language.
    m_withPlanets->resize(std::max(136, m_withPlanets->sizeHint().width()), m_withPlanets->height());
}

void AskPictureDlgWindow::Event_Activate()
{
    // Without a bound dialog or a Scene function, the snapshot is a default ExportScene.
    m_scene = m_dlg && m_dlg->Scene ? m_dlg->Scene() : ExportScene();

    // Each part is placed from the one above it: the box at 14, the preview 10 below the box, the
    // buttons 10 below the preview, and 20 to spare right and bottom. Example: box height 20,
    // preview 300 x 225 and button height 20 give preview top 44, width 340, buttons at 279 and
    // height 319.
    m_withPlanets->move(m_withPlanets->x(), 14);
    m_canvas->move(20, m_withPlanets->y() + m_withPlanets->height() + 10);
    m_canvas->resize(m_canvas->width(), PreviewHeight(m_canvas->width(), m_scene.Canvas));
    const int width = m_canvas->x() + m_canvas->width() + 20;
    const int buttonHeight = radud().PBHeight;
    m_ok->resize(m_ok->width(), buttonHeight);
    m_cancel->resize(m_cancel->width(), buttonHeight);
    m_ok->move(20, m_canvas->y() + m_canvas->height() + 10);
    m_cancel->move(width - 20 - m_cancel->width(), m_ok->y());
    // A fixed size keeps the user from resizing away from the computed layout.
    setFixedSize(width, m_ok->y() + m_ok->height() + 20);

    m_ok->setText(radud().texts().StrOk);
    m_cancel->setText(radud().texts().StrCancel);
    DrawCanvas();
    if (m_dlg)
        m_dlg->IsOk = false;
}

void AskPictureDlgWindow::DrawCanvas()
{
    // The picture that will be exported, made small: made anew at every
    // drawing, so it always has the preview's present size.
    const QSize size = m_canvas->size();
    const QImage full = ComposeExportImage(m_scene, m_withPlanets->isChecked());
    // A null composed picture or an empty preview size gives a black image of the preview's size.
    if (full.isNull() || size.isEmpty()) {
        m_preview = QImage(size, QImage::Format_RGB32);
        m_preview.fill(Qt::black);
    } else {
        // Ignoring the aspect ratio does not distort, because Event_Activate gave the preview the
        // canvas's proportions.
        m_preview = full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_canvas->setPixmap(QPixmap::fromImage(m_preview));
}

void AskPictureDlgWindow::CBWithPlanets_Action()
{
    // Recomposes the picture with or without the bodies, following the box.
    DrawCanvas();
}

void AskPictureDlgWindow::PBOk_Action()
{
    if (m_dlg) {
        m_dlg->IsOk = true;
        // WithPicture is written only on OK; Cancel leaves the dialog's value as it was.
        m_dlg->WithPicture = m_withPlanets->isChecked();
    }
    QDialog::accept();
}

void AskPictureDlgWindow::PBCancel_Action()
{
    if (m_dlg)
        m_dlg->IsOk = false;
    QDialog::reject();
}

void AskPictureDlgWindow::reject()
{
    // PBCancel_Action calls QDialog::reject directly, so this override does not recurse.
    PBCancel_Action();
}
