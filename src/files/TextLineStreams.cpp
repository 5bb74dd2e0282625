/*
 * Implements the line reader and the line writer. The reader hands out lines strictly in order and
 * turns a missing line or a missing number into a LineReadFailure that carries the line number,
 * unless it was built to read missing numbers as zero. The writer only appends lines.
 */
#include "files/TextLineStreams.h"

#include "files/FileNumbers.h"

#include <algorithm>

QString TextLineReader::ReadLine()
{
    if (m_next >= m_lines.size())
        throw LineReadFailure(m_next + 1, "the file ends too early");
    return m_lines.at(m_next++);
}

std::int32_t TextLineReader::ReadInt()
{
    const QString line = ReadLine();
    if (m_missing == MissingNumber::ReadsAsZero) {
        const std::optional<double> value = LeadingNumber(line);
        m_numbersFound += value.has_value();
        return TruncatedInt32(value.value_or(0.0));
    }
    const std::optional<std::int32_t> value = LeadingInt32(line);
    // ReadLine has already advanced m_next, so it now equals the 1-based number of the line just
    // read.
    if (!value)
        throw LineReadFailure(m_next, "a whole number was expected");
    ++m_numbersFound;
    return *value;
}

double TextLineReader::ReadReal()
{
    const QString line = ReadLine();
    const std::optional<double> value = LeadingNumber(line);
    m_numbersFound += value.has_value();
    if (value)
        return *value;
    if (m_missing == MissingNumber::ReadsAsZero)
        return 0.0;
    throw LineReadFailure(m_next, "a number was expected");
}

bool TextLineReader::ReadBool()
{
    return ReadLine().trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

bool OneLineText(const QString& text)
{
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

void TextLineWriter::WriteBool(bool value)
{
    m_lines.append(value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteColor(TextLineWriter& out, const QColor& color)
{
    const QRgb rgb = color.rgb();
    // rgb() drops the alpha channel, and the components come from bits 16–23, 8–15 and 0–7; pure
    // green, for example, is written as 0, 255, 0.
    out.WriteInt((rgb >> 16) & 255);
    out.WriteInt((rgb >> 8) & 255);
    out.WriteInt(rgb & 255);
}

QColor ReadColor(TextLineReader& in)
{
    const int red = std::clamp(in.ReadInt(), 0, 255);
    const int green = std::clamp(in.ReadInt(), 0, 255);
    const int blue = std::clamp(in.ReadInt(), 0, 255);
    return QColor(red, green, blue);
}
