#pragma once

#include <QWidget>

// The toolkit-styled up-down arrows of the standard spin composite, 11 x 31:
// a press on the upper half raises Up, on the lower half Down, once each.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
