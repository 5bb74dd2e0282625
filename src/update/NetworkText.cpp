#include "update/NetworkText.h"

#include <QTextBoundaryFinder>

namespace {

bool IsBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool BreaksTheLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The longest start of `text` that is at most maxLength code units and ends
// on a character boundary (a surrogate pair or a letter with its accents
// stays whole).
QString CutAtCharacter(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(maxLength);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(qMax<qsizetype>(characters.position(), 0));
}

} // namespace

QString OneShortLine(const QString& text, int maxLength)
{
    QString line;
    line.reserve(qMin<qsizetype>(text.size(), maxLength + 1));
    for (const QChar c : text) {
        if (line.size() > maxLength)
            break;
        if (IsBidiControl(c.unicode()))
            continue;
        line += BreaksTheLine(c) ? QChar(u' ') : c;
    }
    return CutAtCharacter(line, maxLength);
}

QString ShownAddress(const QUrl& url)
{
    return OneShortLine(QString::fromLatin1(url.toEncoded()));
}

QString ShownHost(const QUrl& url)
{
    return OneShortLine(url.host(QUrl::FullyEncoded));
}
