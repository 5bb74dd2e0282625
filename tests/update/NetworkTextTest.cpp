#include "update/NetworkText.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkTextTest, TextFromTheNetworkBecomesOneShortLine)
{
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        QString text;
        int cap;
        QString shown;
    } cases[] = {
        {"1.1\nSECURITY\u2028x\u2029y\r\tz\u0085", 40, "1.1 SECURITY x y  z "},
        {"99.0\u202A\u202B\u202C\u202D\u202Eevil\u2066\u2067\u2068x\u2069", 40, "99.0evilx"},
        {QString(5000, u'a'), 40, QString(40, u'a')},
        {QString(5000, u'a'), 500, QString(500, u'a')},
        {QString(39, u'a') + smiley + "b", 40, QString(39, u'a')},
        {QString(38, u'a') + smiley + "b", 40, QString(38, u'a') + smiley},
        {QString(39, u'a') + u'e' + QChar(0x0301) + "b", 40, QString(39, u'a')},
        // Controls taken out do not count against the length.
        {QString(40, u'\u202E') + "1.2", 40, "1.2"},
        {"Caf\u00e9 \u05E9\u05DC\u05D5\u05DD", 40, "Caf\u00e9 \u05E9\u05DC\u05D5\u05DD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneShortLine(c.text, c.cap), c.shown) << c.text.left(60).toStdString();
}

TEST(NetworkTextTest, AddressesAndHostsAreShownEncoded)
{
    EXPECT_EQ(ShownAddress(QUrl(QString::fromUtf8("https://b\xC3\xBC" "cher.example/\xE2\x80\xAE" "fdp.xml?a=1 2"))),
              "https://xn--bcher-kva.example/%E2%80%AEfdp.xml?a=1%202");
    EXPECT_EQ(ShownHost(QUrl(QString::fromUtf8("https://b\xC3\xBC" "cher.example/f"))), "xn--bcher-kva.example");
    EXPECT_EQ(ShownAddress(QUrl("https://a.example/" + QString(5000, u'x'))).size(), kMaxNetworkTextLength);
}

} // namespace
