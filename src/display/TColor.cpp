/*
 * Sets every field, or visibility alone with colour and pen reset, or copies another style field
 * by field.
 */
#include "display/TColor.h"

void TColor::Set(const QColor& color, bool visible, std::int32_t penSize)
{
    AColor = color;
    Visible = visible;
    PenSize = penSize;
}

void TColor::Set(bool visible)
{
    Visible = visible;
    AColor = QColor(0, 0, 0);
    PenSize = 1;
}

void TColor::Set(const TColor& other)
{
    AColor = other.AColor;
    PenSize = other.PenSize;
    Visible = other.Visible;
}
