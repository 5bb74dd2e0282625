#include "update/CrowdedTags.h"

namespace {

// Where the first `end` at or after `from` finishes, or the document's end.
qsizetype After(const QByteArray& document, qsizetype from, const char* end)
{
    const qsizetype at = document.indexOf(end, from);
    return at < 0 ? document.size() : at + qstrlen(end);
}

// Counts the "=" of the start tag beginning at `from` (just past its "<")
// and returns where the tag ends; stops counting past `enough`.
qsizetype ReadStartTag(const QByteArray& document, qsizetype from, int enough, int& equals)
{
    char quote = 0;
    qsizetype i = from;
    for (; i < document.size() && equals <= enough; ++i) {
        const char c = document[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++equals;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return i;
}

} // namespace

bool HasCrowdedTag(const QByteArray& document, int maxAttributes)
{
    qsizetype i = 0;
    while ((i = document.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = QByteArrayView(document).sliced(i);
        if (rest.startsWith("<!--")) {
            i = After(document, i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = After(document, i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = After(document, i + 2, "?>");
        } else if (rest.startsWith("</") || rest.startsWith("<!")) {
            i = After(document, i + 2, ">");
        } else {
            int equals = 0;
            i = ReadStartTag(document, i + 1, maxAttributes, equals);
            if (equals > maxAttributes)
                return true;
        }
    }
    return false;
}
