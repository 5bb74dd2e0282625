#include "update/UserInformation.h"

#include <QList>
#include <QStringList>

namespace {

const QChar kEllipsis(0x2026);

// Schemes whose addresses always have a server, so a browser reads an
// authority after their colon with any number of slashes, none included.
bool IsSchemeWithServer(const QString& scheme)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ws"),
                                        QStringLiteral("wss"), QStringLiteral("ftp")};
    return schemes.contains(scheme, Qt::CaseInsensitive);
}

bool IsSlash(QChar c)
{
    return c == u'/' || c == u'\\';
}

bool EndsAuthority(QChar c)
{
    return IsSlash(c) || c == u'?' || c == u'#';
}

bool IsSchemeCharacter(QChar c)
{
    return (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'+' || c == u'-' || c == u'.';
}

// What a browser drops from an address before reading it (tabs and line
// breaks), and what a reader never sees (format characters).
bool IsPassedOver(char32_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || QChar::category(c) == QChar::Other_Format;
}

// The text as read, without what is passed over, and where each of its
// code units stands in the text.
struct Reading {
    QString text;
    QList<qsizetype> at;
};

Reading Read(const QString& text)
{
    Reading reading;
    reading.text.reserve(text.size());
    reading.at.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (IsPassedOver(c)) {
            i += pair ? 1 : 0;
            continue;
        }
        reading.text += text[i];
        reading.at << i;
        if (pair) {
            reading.text += text[++i];
            reading.at << i;
        }
    }
    return reading;
}

// The scheme that ends just before `colon`, as a browser would take it from
// the text around it: the letters, digits and "+-." before the colon, from
// the first letter.
QString SchemeBefore(const QString& text, qsizetype colon)
{
    qsizetype start = colon;
    while (start > 0 && IsSchemeCharacter(text[start - 1]))
        --start;
    while (start < colon && !text[start].isLetter())
        ++start;
    return text.sliced(start, colon - start);
}

// Where the authority begins for an address whose scheme, slashes or both
// end at `i` (before the first of its slashes), or -1 when none begins
// there.
qsizetype AuthorityAfter(const QString& text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && IsSlash(text[end]))
        ++end;
    const qsizetype slashes = end - i;
    const bool afterColon = i > 0 && text[i - 1] == u':';
    if (slashes >= 2 || (afterColon && slashes == 1))
        return end;
    if (afterColon && slashes == 0 && end < text.size() && !text[end].isSpace()
        && IsSchemeWithServer(SchemeBefore(text, i - 1)))
        return end;
    return -1;
}

// The ranges of `text` that hold user information, in order.
QList<std::pair<qsizetype, qsizetype>> UserInformationRanges(const QString& text)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    const bool cut = text.endsWith(kEllipsis);
    for (qsizetype i = 0; i < text.size();) {
        const bool mayStart = text[i] == u':' || (IsSlash(text[i]) && (i == 0 || !IsSlash(text[i - 1])));
        const qsizetype start = mayStart ? AuthorityAfter(text, text[i] == u':' ? i + 1 : i) : -1;
        if (start < 0) {
            ++i;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !EndsAuthority(text[end]))
            ++end;
        // Only inside the authority, so no text makes this search go back
        // over the whole of it again and again.
        const qsizetype at = QStringView(text).sliced(start, end - start).lastIndexOf(u'@');
        if (cut && end == text.size() && end - 1 > start)
            ranges.append({start, end - 1});
        else if (at >= 0)
            ranges.append({start, start + at + 1});
        i = qMax(end, i + 1);
    }
    return ranges;
}

} // namespace

QString WithoutUserInformation(const QString& text)
{
    const Reading reading = Read(text);
    const QList<std::pair<qsizetype, qsizetype>> ranges = UserInformationRanges(reading.text);
    if (ranges.isEmpty())
        return text;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const auto& [start, end] : ranges) {
        const qsizetype rawStart = reading.at[start];
        kept += QStringView(text).sliced(from, rawStart - from);
        from = end < reading.at.size() ? reading.at[end] : text.size();
    }
    kept += QStringView(text).sliced(from);
    return kept;
}
