#pragma once

#include <QColor>

#include <cstdint>

// The trajectory style of one body: its colour, whether it is drawn at all,
// and the pen width in pixels. A new style is black, visible, pen 1.
class TColor {
public:
    QColor AColor = QColor(0, 0, 0);
    bool Visible = true;
    std::int32_t PenSize = 1;

    void Set(const QColor& color, bool visible, std::int32_t penSize);
    // Visibility only; colour and pen go back to black and 1.
    void Set(bool visible);
    void Set(const TColor& other);
};
