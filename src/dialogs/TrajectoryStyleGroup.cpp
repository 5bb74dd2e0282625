/*
 * Builds and runs the three trajectory-style rows that a dialog shows. The constructor makes each
 * row's controls as children of the window and connects them to the edit handlers. The handlers
 * write straight through the style pointers and repaint. Swatches are redrawn from those styles:
 * either on a paint, through the Paint signal, or through RedrawCAN. Captions follow every
 * language change. The dialog calls PlaceRows, LoadBoxes and DrawBodyPictures itself.
 */
#include "dialogs/TrajectoryStyleGroup.h"

#include "controls/UpDownArrows.h"
#include "dialogs/BackdropCanvas.h"
#include "dialogs/ColorPicker.h"
#include "display/BundlePictures.h"
#include "geometry/RealToInt.h"
#include "i18n/RadudBasic.h"

#include <QCheckBox>
#include <QPainter>

namespace {

constexpr int kGap = 5;
constexpr QSize kArrowsSize(13, 23);
constexpr QSize kBoxSize(135, 20);

// Rows count from zero but names from one: ("C", 0, "A") gives "C1A", and ("CBVis", 2) gives
// "CBVis3".
QString Numbered(const char* stem, int row, const char* suffix = "")
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(stem)).arg(row + 1).arg(QLatin1String(suffix));
}

// The top that centres an inner control on a row: top 10, height 48 and inner 23 give 22.5, which
// RealToInt32 converts.
int CentredTop(int top, int height, int inner)
{
    return RealToInt32(top + (height - inner) / 2.0);
}

} // namespace

TrajectoryStyleGroup::TrajectoryStyleGroup(QWidget* window, const TrajectoryStyleRefs& styles,
                                           QString InterfaceTexts::*boxCaption)
    : QObject(window), m_styles(styles), m_boxCaption(boxCaption)
{
    for (int row = 0; row < kRows; ++row) {
        m_body[row] = new BackdropCanvas(window);
        m_body[row]->setObjectName(Numbered("C", row));
        m_body[row]->resize(kCanvasSize, kCanvasSize);

        m_swatch[row] = new BackdropCanvas(window);
        m_swatch[row]->setObjectName(Numbered("C", row, "A"));
        m_swatch[row]->resize(kCanvasSize, kCanvasSize);
        connect(m_swatch[row], &BackdropCanvas::MouseDown, this, [this, row] { ChooseColor(row); });
        // A paint only brings the pictures up to date: asking for another
        // paint from here would never end.
        connect(m_swatch[row], &BackdropCanvas::Paint, this, &TrajectoryStyleGroup::DrawSwatches);

        m_arrows[row] = new UpDownArrows(window);
        m_arrows[row]->setObjectName(Numbered("UD", row));
        m_arrows[row]->resize(kArrowsSize);
        connect(m_arrows[row], &UpDownArrows::Up, this, [this, row] { WidenPen(row); });
        connect(m_arrows[row], &UpDownArrows::Down, this, [this, row] { NarrowPen(row); });

        m_box[row] = new QCheckBox(window);
        m_box[row]->setObjectName(Numbered("CBVis", row));
        m_box[row]->resize(kBoxSize);
        // Until LoadBoxes runs, only the last row starts ticked.
        m_box[row]->setChecked(row == kRows - 1);
        connect(m_box[row], &QCheckBox::toggled, this, [this, row] { BoxChanged(row); });
    }
    // Only the third body's picture opens the picker; the others do nothing.
    connect(m_body[kRows - 1], &BackdropCanvas::MouseDown, this, [this] { ChooseColor(kRows - 1); });

    // Captions are set now, so the boxes have text before any change of language.
    SetBoxCaptions();
    connect(&radud(), &RadudBasic::languageChanged, this, &TrajectoryStyleGroup::SetBoxCaptions);
}

QString TrajectoryStyleGroup::ColorPrompt()
{
    return QStringLiteral("Select a Color");
}

void TrajectoryStyleGroup::SetBoxCaptions()
{
    // The member pointer picks this group's caption out of the current language's texts.
    const QString caption = radud().texts().*m_boxCaption;
    for (QCheckBox* box : m_box)
        box->setText(caption);
}

// With top 10 the rows sit at 10, 63 and 116, and 164 is returned.
int TrajectoryStyleGroup::PlaceRows(int left, int top)
{
    int rowTop = top;
    for (int row = 0; row < kRows; ++row) {
        if (row > 0)
            rowTop = m_body[row - 1]->y() + m_body[row - 1]->height() + kGap;
        m_body[row]->move(left, rowTop);
        m_swatch[row]->move(m_body[row]->x() + m_body[row]->width(), m_body[row]->y());
    }
    // A second pass is needed because the arrows and boxes are placed from the swatches' final
    // positions.
    for (int row = 0; row < kRows; ++row) {
        const BackdropCanvas* swatch = m_swatch[row];
        UpDownArrows* arrows = m_arrows[row];
        arrows->move(swatch->x() + swatch->width() + kGap,
                     CentredTop(swatch->y(), swatch->height(), arrows->height()));
        QCheckBox* box = m_box[row];
        box->move(arrows->x() + arrows->width() + kGap,
                  CentredTop(swatch->y(), swatch->height(), box->height()));
    }
    return m_body[kRows - 1]->y() + m_body[kRows - 1]->height();
}

void TrajectoryStyleGroup::LoadBoxes()
{
    for (int row = 0; row < kRows; ++row)
        m_box[row]->setChecked(*m_styles.PenVis[row]);
}

void TrajectoryStyleGroup::DrawBodyPictures()
{
    // The order must match the rows: row 0 is Jupiter, row 1 Earth, row 2 the Moon.
    const QImage* pictures[kRows] = {&Jupiter_256x256(), &Earth_256x256(), &Moon_256x256()};
    for (int row = 0; row < kRows; ++row) {
        BackdropCanvas* canvas = m_body[row];
        QImage& backdrop = canvas->Backdrop();
        QPainter painter(&backdrop);
        const QRect all(0, 0, canvas->width(), canvas->height());
        // Black goes down first, so transparent parts of the picture show black.
        painter.fillRect(all, Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The 256-pixel source is scaled into the canvas's whole area.
        painter.drawImage(all, *pictures[row]);
        canvas->update();
    }
}

void TrajectoryStyleGroup::DrawSwatches()
{
    for (BackdropCanvas* swatch : m_swatch)
        swatch->Backdrop();
    for (int row = 0; row < kRows; ++row) {
        BackdropCanvas* swatch = m_swatch[row];
        QPainter painter(&swatch->Backdrop());
        const int w = swatch->width();
        painter.fillRect(0, 0, w, swatch->height(), Qt::black);
        // The band is drawn only when the row's box is ticked, and it is read from the box, not
        // from PenVis.
        const int pen = *m_styles.PenSize[row];
        // The band lies below its line: its upper edge is y, and it is as
        // high as the pen is wide. A pen of no width draws nothing.
        if (m_box[row]->isChecked() && pen > 0) {
            // The band is centred vertically: a width of 48 and a pen of 4 give y = 22.
            const int y = RealToInt32((w - pen) / 2.0);
            painter.fillRect(0, y, w, pen, *m_styles.Color[row]);
        }
    }
}

void TrajectoryStyleGroup::RedrawCAN()
{
    DrawSwatches();
    // Drawing only changes the backdrops; the update calls are what put them on screen.
    for (BackdropCanvas* swatch : m_swatch)
        swatch->update();
}

void TrajectoryStyleGroup::ChooseColor(int row)
{
    const QColor current = *m_styles.Color[row];
    const std::optional<QColor> chosen = colorPicker().selectColor(current, ColorPrompt());
    // A cancel leaves the colour unchanged and redraws nothing.
    if (!chosen)
        return;
    *m_styles.Color[row] = *chosen;
    RedrawCAN();
}

void TrajectoryStyleGroup::WidenPen(int row)
{
    std::int32_t& pen = *m_styles.PenSize[row];
    // The width stays within kMinPenSize to kMaxPenSize (1 to 100), so a press at the limit does
    // nothing.
    if (pen >= kMaxPenSize)
        return;
    ++pen;
    // The repaint raises Paint, whose handler DrawSwatches redraws the band at the new width.
    m_swatch[row]->update();
}

void TrajectoryStyleGroup::NarrowPen(int row)
{
    std::int32_t& pen = *m_styles.PenSize[row];
    if (pen <= kMinPenSize)
        return;
    --pen;
    m_swatch[row]->update();
}

void TrajectoryStyleGroup::BoxChanged(int row)
{
    *m_styles.PenVis[row] = m_box[row]->isChecked();
    RedrawCAN();
}
