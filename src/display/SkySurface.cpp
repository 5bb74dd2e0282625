#include "display/SkySurface.h"

#include <QMouseEvent>
#include <QPainter>

SkySurface::SkySurface(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkySurface::SetBackdrop(const QImage& backdrop)
{
    m_backdrop = backdrop;
    update();
}

void SkySurface::RepaintRect(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect);
}

void SkySurface::RepaintRegion(const QRegion& region)
{
    if (!region.isEmpty())
        update(region);
}

namespace {

// The most unchanged pixels a merge of two kept rectangles may add.
constexpr qint64 kMergeSlack = 256;

qint64 Area(const QRect& r)
{
    return static_cast<qint64>(r.width()) * r.height();
}

} // namespace

void SkySurface::HoldRepaint(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    for (QRect& kept : m_heldRepaints) {
        const qint64 covered = Area(kept) + Area(rect) - Area(kept.intersected(rect));
        const QRect merged = kept.united(rect);
        if (Area(merged) - covered <= kMergeSlack) {
            kept = merged;
            return;
        }
    }
    m_heldRepaints.push_back(rect);
}

void SkySurface::RepaintHeld()
{
    if (m_heldRepaints.empty())
        return;
    QRegion changed;
    for (const QRect& r : m_heldRepaints)
        changed += r;
    // Cleared, not released: the next frame gathers into the same storage.
    m_heldRepaints.clear();
    RepaintRegion(changed);
}

// Paints every pixel of the region: a window system may hand over a buffer
// that does not hold what was shown before (Wayland's clears the region to
// transparent), so a pixel left alone shows as a hole. What is repainted is
// kept small by the regions passed to update() instead.
// The rectangles are painted one by one: their bounding rectangle would copy
// everything between a few small changes far apart. Each is painted with its
// own rectangle as the clip: under the region's clip the copy would go span
// by span through the general blending path (split over worker threads when
// large) instead of one straight copy per line.
void SkySurface::paintEvent(QPaintEvent* event)
{
    const QRegion& area = event->region();
    QPainter painter(this);
    if (m_backdrop.isNull()) {
        for (const QRect& r : area)
            painter.fillRect(r, Qt::black);
        return;
    }
    const QRect backdrop = m_backdrop.rect();
    for (const QRect& r : area) {
        const QRect covered = r.intersected(backdrop);
        if (covered.isEmpty())
            continue;
        painter.setClipRect(covered);
        painter.drawImage(covered.topLeft(), m_backdrop, covered);
    }
    painter.setClipping(false);
    // Parts of the surface the backdrop does not reach (it is being resized).
    if (!backdrop.contains(area.boundingRect())) {
        for (const QRect& r : area.subtracted(QRegion(backdrop)))
            painter.fillRect(r, Qt::black);
    }
}

void SkySurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_handler)
        return;
    const QPoint at = event->position().toPoint();
    m_dragTaken = m_handler->Win_MouseDown(at.x(), at.y());
}

void SkySurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_handler)
        return;
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        if (m_dragTaken)
            m_handler->Win_MouseDrag(at.x(), at.y());
    } else if (event->buttons() == Qt::NoButton) {
        m_handler->Win_MouseMove(at.x(), at.y());
    }
}

void SkySurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragTaken)
        return;
    m_dragTaken = false;
    const QPoint at = event->position().toPoint();
    if (m_handler)
        m_handler->Win_MouseUp(at.x(), at.y());
}

void SkySurface::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_handler)
        m_handler->Win_Activate();
}

void SkySurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_handler)
        m_handler->Win_Resized();
}
