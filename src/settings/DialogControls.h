#pragma once

#include <QRect>
#include <QString>

class QColor;
class QLabel;
class QWidget;

// Small helpers for the dialogs that place their controls by hand.

// A text size of the design, in pixels (the design's points at 72 per inch).
void SetTextSize(QWidget* control, int size);

// Names the control as the program's texts and tests know it and gives it
// its design rectangle.
void PlaceControl(QWidget* control, const char* name, const QRect& design);

// A one-line label, text centred and shown as plain text.
QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QRect& design, int textSize);

// Text colour of a label.
void SetTextColour(QLabel* label, const QColor& colour);
