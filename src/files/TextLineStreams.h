#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

// Line streams over a file held in memory, as the file formats use them:
// one value or label per line, read strictly by position.

// Thrown when a reader runs out of lines or meets a line without the number
// it needs; the format's entry point catches it as a read failure.
class LineReadFailure : public std::runtime_error {
public:
    LineReadFailure(int lineNumber, const char* what)
        : std::runtime_error(what), lineNumber(lineNumber) { }
    int lineNumber; // 1-based line that failed
};

// What a value line without the number it needs does.
enum class MissingNumber {
    Fails,       // a read failure: the file is refused
    ReadsAsZero, // the value is 0 and reading goes on
};

class TextLineReader {
public:
    explicit TextLineReader(QStringList lines, MissingNumber missing = MissingNumber::Fails)
        : m_lines(std::move(lines)), m_missing(missing) { }

    QString ReadLine();
    void SkipLine() { ReadLine(); }
    // The whole number of the line's text, taken toward zero and saturated
    // at the Int32 range.
    std::int32_t ReadInt();
    double ReadReal();
    // A line is true when it says "true", in any letter case.
    bool ReadBool();
    int LinesRead() const { return m_next; }
    // How many of the lines read as numbers held one.
    int NumbersFound() const { return m_numbersFound; }

private:
    QStringList m_lines;
    MissingNumber m_missing;
    int m_next = 0;
    int m_numbersFound = 0;
};

// Text the file keeps on one line of its own: no line break, which would
// shift every later line, and no NUL, which would make the file no text.
bool OneLineText(const QString& text);

class TextLineWriter {
public:
    void WriteLine(const QString& line) { m_lines.append(line); }
    void WriteInt(std::int32_t value) { m_lines.append(QString::number(value)); }
    void WriteBool(bool value);
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// A colour as three decimal lines red, green, blue; components read outside
// 0 to 255 are brought back into it.
void WriteColor(TextLineWriter& out, const QColor& color);
QColor ReadColor(TextLineReader& in);
