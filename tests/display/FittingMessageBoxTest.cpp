#include "display/FittingMessageBox.h"
#include "display/UserMessages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// What a message box of the program showed: its label's text and widths.
struct ShownBox {
    QString text;
    int labelWidth = 0;
    int boxWidth = 0;
    int widestWord = 0;
    int widestLine = 0;
};

// Shows `text` in the program's own message box and closes the box once it
// is on screen; nothing when no box came up within a few seconds.
std::optional<ShownBox> ShowMessage(const QString& text)
{
    std::optional<ShownBox> shown;
    QTimer look;
    int looks = 0;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (++looks > 500)
                look.stop();
            return;
        }
        look.stop();
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ShownBox seen{label->text(), label->contentsRect().width(), box->width(), 0};
        for (const QString& word : seen.text.split(QRegularExpression(QStringLiteral("\\s+"))))
            seen.widestWord = qMax(seen.widestWord, label->fontMetrics().horizontalAdvance(word));
        // A label that does not wrap shows each line whole or cut at its edge.
        if (!label->wordWrap()) {
            for (const QString& line : seen.text.split(u'\n'))
                seen.widestLine = qMax(seen.widestLine, label->fontMetrics().horizontalAdvance(line.trimmed()));
        }
        shown = seen;
        box->accept();
    });
    look.start();
    setUserMessages(nullptr);
    userMessages().message(text);
    return shown;
}

QString WithoutLineBreaks(QString text)
{
    return text.remove(u'\n');
}

// Where `shown` breaks lines that `text` does not: `shown` must be `text`
// with line breaks added, or the result is empty and the test fails.
QList<qsizetype> AddedBreaks(const QString& text, const QString& shown)
{
    QList<qsizetype> breaks;
    qsizetype i = 0;
    for (const QChar c : shown) {
        if (i < text.size() && text[i] == c)
            ++i;
        else if (c == u'\n')
            breaks << i;
        else
            return {};
    }
    return i == text.size() ? breaks : QList<qsizetype>{};
}

// A server's message without blanks, a long address, a word of wide
// characters, one of letters with marks and one of characters outside the
// first plane: the box keeps the width QMessageBox gives a long text (half
// the screen, 500 pixels at most) and shows every character, no word wider
// than its text, no line broken between a letter and its marks nor inside
// a character. A sentence around such a word is shown whole too.
TEST(FittingMessageBoxTest, AMessageBoxShowsAllOfALongWordWithinItsWidth)
{
    const QString bold = QString::fromUtf8("\xF0\x9D\x90\x80"); // a bold A, two UTF-16 units
    const QString cases[] = {
        "The server answered with the status 503 Busy now " + QString(490, u'z') + u'\u2026' + ".",
        "The address https://127.0.0.1:8080/" + QString(300, u'a') + ".xml redirects in a loop.",
        QString(200, QChar(0x6F22)),
        QString("e\u0301").repeated(300),
        QString("a\u0301\u0308\u0323").repeated(150),
        bold.repeated(200),
        "The address http://127.0.0.1:18601/feed.xml answered \"5;" + QString(97, u'e')
            + "\u2026\", which is not an HTTP answer.",
    };
    const int boxWidth = qMin(QApplication::primaryScreen()->availableGeometry().width() / 2, 500);
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::optional<ShownBox> shown = ShowMessage(text);
        ASSERT_TRUE(shown);
        EXPECT_LE(shown->widestWord, shown->labelWidth);
        EXPECT_LE(shown->widestLine, shown->labelWidth);
        EXPECT_EQ(shown->boxWidth, boxWidth);
        EXPECT_EQ(WithoutLineBreaks(shown->text), WithoutLineBreaks(text));
        const QList<qsizetype> breaks = AddedBreaks(text, shown->text);
        EXPECT_FALSE(breaks.isEmpty()) << "no line broken";
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        for (const qsizetype at : breaks) {
            characters.setPosition(at);
            EXPECT_TRUE(characters.isAtBoundary()) << "a line broken inside a character at " << at;
        }
    }
}

TEST(FittingMessageBoxTest, OnlyWordsWiderThanTheLimitAreBroken)
{
    const QFontMetrics metrics(QApplication::font());
    const QString ordinary = "The description file:\nhttps://www.vantorelle.example/f.xml was not found.";
    EXPECT_EQ(WithLongWordsBroken(ordinary, QApplication::font(), 500), ordinary);

    const QString word(400, u'm');
    const QString broken = WithLongWordsBroken("a " + word + " b", QApplication::font(), 200);
    EXPECT_GT(broken.count(u'\n'), 1);
    for (const QString& piece : broken.split(QRegularExpression(QStringLiteral("\\s+"))))
        EXPECT_LE(metrics.horizontalAdvance(piece), 200) << piece.toStdString();
    EXPECT_TRUE(broken.startsWith("a m"));
    EXPECT_TRUE(broken.endsWith("m b"));
    EXPECT_EQ(WithoutLineBreaks(broken), "a " + word + " b");
}

} // namespace
