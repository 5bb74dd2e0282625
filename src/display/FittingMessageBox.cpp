#include "display/FittingMessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Adds the word to `text`, whose last line is `lineWidth` pixels wide so far,
// breaking it between two characters (a character with its marks never
// split) wherever the line would pass maxWidth. Advances are added character
// by character, to the fraction of a pixel, so a line is measured as long as
// it is drawn but for kerning.
void AppendBroken(QString& text, qreal& lineWidth, const QString& word, const QFontMetricsF& metrics, int maxWidth)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    while (start < word.size()) {
        qsizetype end = characters.toNextBoundary();
        if (end < 0)
            end = word.size();
        const QString character = word.sliced(start, end - start);
        const qreal width = metrics.horizontalAdvance(character);
        if (lineWidth > 0 && lineWidth + width > maxWidth) {
            text += u'\n';
            lineWidth = 0;
        }
        text += character;
        lineWidth += width;
        start = end;
    }
}

// The line in lines of at most maxWidth pixels: a break after a blank where
// the next word would pass the width, a word wider than it broken between
// characters from where the line stands. The blanks stay, at a line's end.
QString FittedLine(const QString& line, const QFontMetricsF& metrics, int maxWidth)
{
    const qreal blank = metrics.horizontalAdvance(u' ');
    QString fitted;
    qreal lineWidth = 0;
    const QStringList words = line.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0) {
            fitted += u' ';
            lineWidth += blank;
        }
        const qreal width = metrics.horizontalAdvance(words[i]);
        if (width > maxWidth) {
            AppendBroken(fitted, lineWidth, words[i], metrics, maxWidth);
            continue;
        }
        if (i > 0 && lineWidth + width > maxWidth) {
            fitted += u'\n';
            lineWidth = 0;
        }
        fitted += words[i];
        lineWidth += width;
    }
    return fitted;
}

} // namespace

QString WithLongWordsBroken(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetricsF metrics(font);
    QStringList lines = text.split(u'\n');
    const bool anyTooWide = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
        const QStringList words = line.split(u' ');
        return std::any_of(words.cbegin(), words.cend(),
                           [&](const QString& word) { return metrics.horizontalAdvance(word) > maxWidth; });
    });
    if (!anyTooWide)
        return text;
    for (QString& line : lines)
        line = FittedLine(line, metrics, maxWidth);
    return lines.join(u'\n');
}

void FittingMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // The label QMessageBox lays its text out in, by the name Qt gives it.
    QLabel* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || textFormat() != Qt::PlainText || !screen())
        return;
    // QMessageBox makes a box with a long text this wide, unless a word is
    // wider; beside the label are its margins and the icon.
    const int wrappingWidth = qMin(screen()->availableGeometry().width() / 2, 500);
    const int room = qMin(label->contentsRect().width(), wrappingWidth - (width() - label->contentsRect().width()));
    const QString fitting = WithLongWordsBroken(text(), label->font(), room);
    if (room <= 0 || fitting == text())
        return;
    // Every line is now at most as wide as the room, and QMessageBox would
    // fit the box to the widest when it lays it out again (at this setText
    // and at each layout request): the label asks for the room, so the box
    // keeps the width it gives a long text. Asking for it is also what makes
    // QMessageBox leave the label unwrapped, so the lines are laid out here.
    label->setMinimumWidth(room);
    setText(fitting);
}
