#include "update/NetworkText.h"

#include "update/UserInformation.h"

#include <QTextBoundaryFinder>

namespace {

// Enough for the accents of any script, few enough that a letter loaded
// with marks cannot take the room of the text around it.
constexpr int kMaxMarksPerCharacter = 4;

const QChar kEllipsis(0x2026);

bool IsMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

bool BreaksTheLine(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The text cleaned character by character, up to a little past `enough`
// code units: format characters dropped, controls and separators made
// blanks, marks past the first few of a letter dropped.
QString Cleaned(const QString& text, qsizetype enough)
{
    QString line;
    line.reserve(qMin(text.size(), enough + 2));
    int marks = 0;
    for (qsizetype i = 0; i < text.size() && line.size() <= enough; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (!IsMark(c))
            marks = 0;
        else if (++marks > kMaxMarksPerCharacter)
            continue;
        if (BreaksTheLine(c))
            line += u' ';
        else
            line += QStringView(QChar::fromUcs4(c));
    }
    return line;
}

// Whether the code unit at i belongs to a number: a digit, or a point or
// comma between two digits (as in a version).
bool IsInNumber(const QString& line, qsizetype i)
{
    if (i < 0 || i >= line.size())
        return false;
    const QChar c = line[i];
    if (c.isDigit())
        return true;
    return (c == u'.' || c == u',') && i > 0 && i + 1 < line.size() && line[i - 1].isDigit()
        && line[i + 1].isDigit();
}

// Where a cut at `cut` goes so that no number is split: before the number
// it falls in, or `cut` itself when it falls in none. A text that is one
// number from its start is cut where it must be.
qsizetype OutsideNumbers(const QString& line, qsizetype cut)
{
    qsizetype before = cut - 1;
    while (before > 0 && IsMark(line[before].unicode()))
        --before;
    if (!IsInNumber(line, before) || !IsInNumber(line, cut))
        return cut;
    qsizetype start = before;
    while (start > 0 && (IsInNumber(line, start - 1) || IsMark(line[start - 1].unicode())))
        --start;
    return start > 0 ? start : cut;
}

// The line at most maxLength code units long: whole, or its longest start
// that ends between two characters and outside a number, then an ellipsis.
QString CutShort(const QString& line, int maxLength)
{
    if (line.size() <= maxLength)
        return line;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    characters.setPosition(qMax(maxLength - 1, 0));
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    const qsizetype cut = OutsideNumbers(line, qMax<qsizetype>(characters.position(), 0));
    return line.left(cut) + kEllipsis;
}

} // namespace

QString OneShortLine(const QString& text, int maxLength)
{
    // User information is left out of the whole text first, so the cut
    // can never leave a part of it that no longer reads as such.
    return CutShort(Cleaned(WithoutUserInformation(text), maxLength), maxLength);
}

QString ShownAddress(const QUrl& url)
{
    return OneShortLine(QString::fromLatin1(url.toEncoded(QUrl::RemoveUserInfo)));
}

QString ShownAddressText(const QString& text)
{
    return OneShortLine(text, kMaxExcerptLength);
}

QString ShownHost(const QUrl& url)
{
    return OneShortLine(url.host(QUrl::FullyEncoded));
}
