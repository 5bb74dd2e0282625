#pragma once

#include <QImage>
#include <QWidget>

// A canvas that shows a picture of its own size, its backdrop: its owner
// draws into the backdrop and the canvas shows it at each paint. Paint is
// raised first, so an owner can bring the backdrop up to date; drawing into
// the backdrop asks for no repaint by itself. Takes no keyboard focus.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);

    bool HasBackdrop() const { return !m_backdrop.isNull(); }
    // The backdrop, made at the canvas's size when it has none yet.
    QImage& Backdrop();

signals:
    void Paint();
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_backdrop;
};
