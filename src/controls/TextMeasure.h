#pragma once

#include <QFont>
#include <QString>

// Text sizes of the entry controls' captions in whole pixels, measured with
// the font's real metrics and converted by the program's one pixel rule.
struct TextMeasure {
    static QFont SystemFont();  // the application font at its default size
    static int Width(const QFont& font, const QString& text);
    static int LineHeight(const QFont& font);
    static int Ascent(const QFont& font);
};
