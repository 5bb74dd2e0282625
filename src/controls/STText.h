#pragma once

#include <QWidget>

class QLabel;

// A one-line caption that sizes itself to its text: the inner label is as
// wide as the measured text and one line high, the control that size plus
// the margin on every side.
class STText : public QWidget {
    Q_OBJECT
public:
    explicit STText(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void Resize(int margin);

    QLabel* ST() const { return m_label; }
    int Margin() const { return m_margin; }

private:
    void SetSTWhidth();

    QLabel* m_label;
    int m_margin = 1;
};
