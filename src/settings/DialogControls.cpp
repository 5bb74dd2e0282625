/*
 * Helpers that name, place, size and colour controls in hand-laid dialogs; MakeCentredLabel chains
 * the other three into a ready, black, centred label.
 */
#include "settings/DialogControls.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

void SetTextSize(QWidget* control, int size)
{
    // Copied font: only the pixel size changes, family and weight stay.
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
}

void PlaceControl(QWidget* control, const char* name, const QRect& design)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(design);
}

QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QRect& design, int textSize)
{
    auto* label = new QLabel(parent);
    PlaceControl(label, name, design);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    SetTextSize(label, textSize);
    // Declared in the header, so it can be called before its definition here.
    SetTextColour(label, Qt::black);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
