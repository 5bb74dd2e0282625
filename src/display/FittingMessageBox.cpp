#include "display/FittingMessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// The word in lines of at most maxWidth pixels, a character (with its
// marks) never split. Advances are added character by character, to the
// fraction of a pixel, so a line is measured as long as it is drawn but for
// kerning.
QString BrokenWord(const QString& word, const QFontMetricsF& metrics, int maxWidth)
{
    QString broken;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    qreal lineWidth = 0;
    while (start < word.size()) {
        qsizetype end = characters.toNextBoundary();
        if (end < 0)
            end = word.size();
        const QString character = word.sliced(start, end - start);
        const qreal width = metrics.horizontalAdvance(character);
        if (lineWidth > 0 && lineWidth + width > maxWidth) {
            broken += u'\n';
            lineWidth = 0;
        }
        broken += character;
        lineWidth += width;
        start = end;
    }
    return broken;
}

} // namespace

QString WithLongWordsBroken(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetricsF metrics(font);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        QStringList words = line.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > maxWidth)
                word = BrokenWord(word, metrics, maxWidth);
        }
        line = words.join(u' ');
    }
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
    // keeps the width it gives a long text.
    label->setMinimumWidth(room);
    setText(fitting);
}
