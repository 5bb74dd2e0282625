#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <vector>

// Who handles what happens on a drawing surface: the mouse, the surface
// becoming active with its window, and a change of its size.
class SurfaceEvents {
public:
    virtual ~SurfaceEvents() = default;
    virtual bool Win_MouseDown(std::int32_t x, std::int32_t y) = 0;
    virtual void Win_MouseDrag(std::int32_t x, std::int32_t y) = 0;
    virtual void Win_MouseUp(std::int32_t x, std::int32_t y) = 0;
    virtual void Win_MouseMove(std::int32_t x, std::int32_t y) = 0;
    virtual void Win_Activate() = 0;
    virtual void Win_Resized() = 0;
};

// A drawing surface that shows nothing but its backdrop picture. Drawing
// goes into the backdrop; the surface repaints only the rectangles it is
// told have changed, so one step of a run costs a few small copies.
class SkySurface : public QWidget {
    Q_OBJECT
public:
    explicit SkySurface(QWidget* parent = nullptr);

    bool HasBackdrop() const { return !m_backdrop.isNull(); }
    QImage& Backdrop() { return m_backdrop; }
    const QImage& Backdrop() const { return m_backdrop; }
    // Replaces the backdrop and shows it whole.
    void SetBackdrop(const QImage& backdrop);
    // The backdrop's pixels inside rect (or region) have changed.
    void RepaintRect(const QRect& rect);
    void RepaintRegion(const QRegion& region);
    // Keeps a changed rectangle until RepaintHeld, which repaints all those
    // kept at once: a run changes a few every millisecond and shows them once
    // per screen frame. A rectangle that overlaps or adjoins one kept already
    // is merged into it when that adds few unchanged pixels, so a frame hands
    // over a handful of rectangles, not one per step.
    void HoldRepaint(const QRect& rect);
    void RepaintHeld();

    void SetEventHandler(SurfaceEvents* handler) { m_handler = handler; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_backdrop;
    std::vector<QRect> m_heldRepaints;
    SurfaceEvents* m_handler = nullptr;
    bool m_dragTaken = false;
};
