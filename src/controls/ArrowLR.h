#pragma once

#include <QWidget>

class ArrowCanvas;

// A left arrow beside a right arrow, 31 x 12 with one empty column between.
class ArrowLR : public QWidget {
    Q_OBJECT
public:
    explicit ArrowLR(QWidget* parent = nullptr);

    ArrowCanvas* LeftArrow() const { return m_left; }
    ArrowCanvas* RightArrow() const { return m_right; }

signals:
    void LeftPressed(int x, int y);
    void RightPressed(int x, int y);

private:
    ArrowCanvas* m_left;
    ArrowCanvas* m_right;
};
