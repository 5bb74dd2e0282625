#pragma once

#include <QLabel>

// A one-line label that answers a mouse press, shown with the pointing hand
// while the pointer is over it. Its text is always plain text: a link label
// names its address, it never renders one.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    // The left button went down on the label (not its release).
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
