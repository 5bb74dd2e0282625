#pragma once

#include <QImage>
#include <QWidget>

// One arrow of an arrow pair: shows its picture at rest, the other picture
// while the pointer is over it, and reports every press once. It never
// takes the focus, so clicking it leaves the focus in the field beside it.
class ArrowCanvas : public QWidget {
    Q_OBJECT
public:
    ArrowCanvas(const QImage& atRest, const QImage& underPointer, QWidget* parent);

    bool pointerIsOver() const { return m_over; }

signals:
    void pressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_atRest;
    QImage m_underPointer;
    bool m_over = false;
};
