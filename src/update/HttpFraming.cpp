#include "update/HttpFraming.h"

#include <algorithm>
#include <limits>

namespace {

// Whether the answer to a GET with this status has no body whatever it says.
bool HasNoBody(int status)
{
    return (status >= 100 && status <= 199) || status == 204 || status == 304;
}

// The elements of a field sent as a list, over every line of that field
// ("a, b" then "c" is a, b, c), blanks around them gone. Empty elements are
// passed over, as a list allows them.
QList<QByteArray> ListElements(const QList<QByteArray>& values)
{
    QList<QByteArray> elements;
    for (const QByteArray& value : values) {
        for (const QByteArray& element : value.split(',')) {
            const QByteArray trimmed = element.trimmed();
            if (!trimmed.isEmpty())
                elements.append(trimmed);
        }
    }
    return elements;
}

QString Quoted(const char* name, const QList<QByteArray>& values)
{
    return QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(values.join(", "));
}

bool AllDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A Content-Length may be repeated, on one line or several, as long as every
// copy says the same number; copies that differ leave the end unknown.
HttpFraming FrameByLength(const QList<QByteArray>& lengthFields)
{
    QList<QByteArray> copies;
    for (const QByteArray& value : lengthFields) {
        for (const QByteArray& copy : value.split(','))
            copies.append(copy.trimmed());
    }
    const QString quoted = Quoted("Content-Length", lengthFields);
    qint64 length = -1;
    for (const QByteArray& copy : copies) {
        if (!AllDigits(copy))
            return {HttpFraming::Kind::BadLength, -1, quoted};
        bool fits = false;
        // Digits past the integer's range still say "larger than any cap".
        const qint64 value = copy.toLongLong(&fits);
        const qint64 number = fits ? value : std::numeric_limits<qint64>::max();
        if (length >= 0 && number != length)
            return {HttpFraming::Kind::Unframed, -1, quoted};
        length = number;
    }
    return {HttpFraming::Kind::Length, length, {}};
}

} // namespace

QByteArray HttpHead::Field(const QByteArray& name) const
{
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return value;
    }
    return {};
}

QList<QByteArray> HttpHead::Values(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            values.append(value);
    }
    return values;
}

HttpFraming FrameAnswer(const HttpHead& head)
{
    const QList<QByteArray> codingFields = head.Values("transfer-encoding");
    // An HTTP/1.0 server cannot have sent a transfer coding: something on the
    // way rewrote the answer, and neither its length nor its coding can be
    // trusted.
    if (!codingFields.isEmpty() && head.version < "1.1") {
        return {HttpFraming::Kind::Unframed, -1,
                QStringLiteral("HTTP/") + QString::fromLatin1(head.version) + QStringLiteral(", ")
                    + Quoted("Transfer-Encoding", codingFields)};
    }
    if (HasNoBody(head.status))
        return {HttpFraming::Kind::NoBody, 0, {}};
    if (!codingFields.isEmpty()) {
        // A transfer coding overrides any length. Only chunked is read, once
        // and last; without a coding at all the body runs to the close.
        const QList<QByteArray> codings = ListElements(codingFields);
        if (codings.isEmpty())
            return {HttpFraming::Kind::UntilClose, -1, {}};
        if (codings.size() == 1 && codings.first().toLower() == "chunked")
            return {HttpFraming::Kind::Chunked, -1, {}};
        return {HttpFraming::Kind::UnsupportedCoding, -1, QString::fromLatin1(codings.join(", "))};
    }
    const QList<QByteArray> lengthFields = head.Values("content-length");
    if (lengthFields.isEmpty())
        return {HttpFraming::Kind::UntilClose, -1, {}};
    return FrameByLength(lengthFields);
}
