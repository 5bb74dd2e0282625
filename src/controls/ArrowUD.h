#pragma once

#include <QWidget>

class ArrowCanvas;

// An up arrow above a down arrow, 12 x 31 with one empty row between them.
class ArrowUD : public QWidget {
    Q_OBJECT
public:
    explicit ArrowUD(QWidget* parent = nullptr);

    ArrowCanvas* UpArrow() const { return m_up; }
    ArrowCanvas* DownArrow() const { return m_down; }

signals:
    void Down(int x, int y);
    void Up(int x, int y);

private:
    ArrowCanvas* m_up;
    ArrowCanvas* m_down;
};
