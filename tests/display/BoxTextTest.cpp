#include "display/BoxText.h"
#include "display/UserMessages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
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

// A server's message without blanks, a long address, a word of wide
// characters and one of letters with marks: the box stays within a sensible
// width and shows every character, no word wider than its text.
TEST(BoxTextTest, AMessageBoxShowsAllOfALongWordWithinItsWidth)
{
    const QString cases[] = {
        "The server answered with the status 503 Busy now " + QString(490, u'z') + u'\u2026' + ".",
        "The address https://127.0.0.1:8080/" + QString(300, u'a') + ".xml redirects in a loop.",
        QString(200, QChar(0x6F22)),
        QString("e\u0301").repeated(300),
    };
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::optional<ShownBox> shown = ShowMessage(text);
        ASSERT_TRUE(shown);
        EXPECT_LE(shown->widestWord, shown->labelWidth);
        EXPECT_LE(shown->boxWidth, screenWidth);
        EXPECT_EQ(WithoutLineBreaks(shown->text), WithoutLineBreaks(text));
    }
}

TEST(BoxTextTest, OnlyWordsWiderThanTheLimitAreBroken)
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
