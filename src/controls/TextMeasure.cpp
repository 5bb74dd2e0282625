/*
 * Measures text with real-valued metrics of the given font and converts each result to whole
 * pixels through RealToInt32, so every caption size follows one rounding rule. SystemFont is
 * simply the application font.
 */
#include "controls/TextMeasure.h"

#include "geometry/RealToInt.h"

#include <QApplication>
#include <QFontMetricsF>

QFont TextMeasure::SystemFont()
{
    return QApplication::font();
}

int TextMeasure::Width(const QFont& font, const QString& text)
{
    return RealToInt32(QFontMetricsF(font).horizontalAdvance(text));
}

int TextMeasure::LineHeight(const QFont& font)
{
    return RealToInt32(QFontMetricsF(font).lineSpacing());
}

int TextMeasure::Ascent(const QFont& font)
{
    return RealToInt32(QFontMetricsF(font).ascent());
}
