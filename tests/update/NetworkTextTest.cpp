#include "update/NetworkText.h"

#include <gtest/gtest.h>

namespace {

// A text, the length it is capped at, and the line shown.
struct LineCase {
    QString text;
    int cap;
    QString shown;
};

void ExpectShown(const LineCase& c)
{
    EXPECT_EQ(OneShortLine(c.text, c.cap).toStdString(), c.shown.toStdString()) << c.text.left(60).toStdString();
}

TEST(NetworkTextTest, TextFromTheNetworkBecomesOneShortLine)
{
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString ellipsis(u'\u2026');
    const LineCase cases[] = {
        {"1.1\nSECURITY\u2028x\u2029y\r\tz\u0085", 40, "1.1 SECURITY x y  z "},
        {"99.0\u202A\u202B\u202C\u202D\u202Eevil\u2066\u2067\u2068x\u2069", 40, "99.0evilx"},
        {QString(5000, u'a'), 40, QString(39, u'a') + ellipsis},
        {QString(5000, u'a'), 500, QString(499, u'a') + ellipsis},
        {QString(40, u'a'), 40, QString(40, u'a')},
        {QString(38, u'a') + smiley + "b", 40, QString(38, u'a') + ellipsis},
        {QString(37, u'a') + smiley + "bc", 40, QString(37, u'a') + smiley + ellipsis},
        {QString(38, u'a') + u'e' + QChar(0x0301) + "b", 40, QString(38, u'a') + ellipsis},
        // Controls taken out do not count against the length.
        {QString(40, u'\u202E') + "1.2", 40, "1.2"},
        {"Caf\u00e9 \u05E9\u05DC\u05D5\u05DD", 40, "Caf\u00e9 \u05E9\u05DC\u05D5\u05DD"},
    };
    for (const LineCase& c : cases)
        ExpectShown(c);
}

// Nothing invisible survives: every format character goes, tags (outside
// the first plane) included, so a version cannot be reordered on screen nor
// carry hidden words into the log.
TEST(NetworkTextTest, EveryFormatCharacterIsDropped)
{
    QString tags;
    for (char32_t c : {0xE0001u, 0xE0041u, 0xE0042u, 0xE007Fu})
        tags += QString::fromUcs4(&c, 1);
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"99\u200E.0\u200F.0\u061C", "99.0.0"},
        {"\u200F99.0.0\u200E", "99.0.0"},
        {"1.0" + tags + " ok", "1.0 ok"},
        {"a\u00ADb\u200Bc\u200Cd\u200De\u2060f\uFEFFg\u180Eh\u2061i\uFFF9j", "abcdefghij"},
        {"\u0600\u06DD\u070F\U000110BD", ""},
    };
    for (const auto& c : cases) {
        const QString shown = OneShortLine(c.text, kMaxVersionLength);
        EXPECT_EQ(shown, c.shown) << c.text.toStdString();
        for (const uint code : shown.toUcs4())
            EXPECT_NE(QChar::category(code), QChar::Other_Format) << code;
    }
}

// The cap keeps a letter with its marks and a number whole: a letter keeps
// a few marks, and a text that must be cut is cut before a number it would
// split, an ellipsis telling it was cut.
TEST(NetworkTextTest, TheCapSplitsNeitherACharacterFromItsMarksNorANumber)
{
    const QString acute(u'\u0301');
    const QString ellipsis(u'\u2026');
    const LineCase cases[] = {
        {"99.0.0" + acute.repeated(300), 40, "99.0.0" + acute.repeated(4)},
        {"a" + acute.repeated(300) + "b" + acute.repeated(2) + "c", 40, "a" + acute.repeated(4) + "b" + acute.repeated(2) + "c"},
        {"Orbivelle version 123.456.789 for everyone", 25, "Orbivelle version " + ellipsis},
        {"Orbivelle version 2.0 and more", 25, "Orbivelle version 2.0 an" + ellipsis},
        {"Release 1.2" + acute + "3 now", 12, "Release " + ellipsis},
        {"Release 1.2. Next", 13, "Release 1.2." + ellipsis},
        // A text that is one number from its start is cut where it must be.
        {QString(60, u'7'), 40, QString(39, u'7') + ellipsis},
    };
    for (const LineCase& c : cases)
        ExpectShown(c);
}

TEST(NetworkTextTest, AddressesAndHostsAreShownEncoded)
{
    EXPECT_EQ(ShownAddress(QUrl(QString::fromUtf8("https://b\xC3\xBC" "cher.example/\xE2\x80\xAE" "fdp.xml?a=1 2"))),
              "https://xn--bcher-kva.example/%E2%80%AEfdp.xml?a=1%202");
    EXPECT_EQ(ShownHost(QUrl(QString::fromUtf8("https://b\xC3\xBC" "cher.example/f"))), "xn--bcher-kva.example");
    EXPECT_EQ(ShownAddress(QUrl("https://a.example/" + QString(5000, u'x'))).size(), kMaxNetworkTextLength);
}

// Nothing of the user information of an address is shown or logged, whether
// the address parses or not.
TEST(NetworkTextTest, AddressesAreShownWithoutTheirUserInformation)
{
    EXPECT_EQ(ShownAddress(QUrl("https://reader:secret@a.example/f.xml")), "https://a.example/f.xml");
    EXPECT_EQ(ShownAddress(QUrl("https://reader@a.example/f.xml")), "https://a.example/f.xml");
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"https://u:secret@[::1", "https://[::1"},
        {"https://u:se@cr@et@a.example:99999/f@x", "https://a.example:99999/f@x"},
        {"//u:secret@a.example", "//a.example"},
        {"https://a.example/f?next=//u:secret@b.example#x", "https://a.example/f?next=//b.example#x"},
        // A browser reads "x" as the user name here: any number of slashes.
        {"https:///x@y", "https:///y"},
        {"not an address: a@b", "not an address: a@b"},
        {"https://u:secret@" + QString(300, u'a'), "https://" + QString(91, u'a') + u'\u2026'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownAddressText(c.text), c.shown) << c.text.toStdString();
}

// Whatever a browser would read as the user information of an address
// goes from every text quoted, wherever the address stands in it and however
// its slashes are written; what no browser would read so stays.
TEST(NetworkTextTest, UserInformationGoesFromAnyTextAndNothingElseDoes)
{
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"http:\\\\u:s3cretPW@[::1", "http:\\\\[::1"},
        {"http:/\\u:s3cretPW@127.0.0.2:18601/x", "http:/\\127.0.0.2:18601/x"},
        {"http:\\/u:s3cretPW@127.0.0.2:18601/x", "http:\\/127.0.0.2:18601/x"},
        {"http:\\\\u:s3cretPW@127.0.0.2:18601/x", "http:\\\\127.0.0.2:18601/x"},
        {"https:u:secret@host", "https:host"},
        {"HTTPS:u:secret@host/x", "HTTPS:host/x"},
        {"wss:/u:secret@host", "wss:/host"},
        {"Location : https://u:secret@127.0.0.1:8080/x", "Location : https://127.0.0.1:8080/x"},
        {"HTTP/1.1 999 https://u:secret@127.0.0.1/x", "HTTP/1.1 999 https://127.0.0.1/x"},
        {"moved to http://u:secret@a.example and more", "moved to http://a.example and more"},
        // Relative to the scheme, and in a query.
        {"\\\\u:secret@host/x", "\\\\host/x"},
        {"/\\u:secret@host", "/\\host"},
        {"https://a.example/f?next=https:\\\\u:secret@b.example", "https://a.example/f?next=https:\\\\b.example"},
        {"foo://u:secret@host/x", "foo://host/x"},
        // A blank, a tab or line break, or an invisible character inside.
        {"https://u:my secret@host/x", "https://host/x"},
        {"https:/\n/u:secret@host", "https:/ /host"},
        {"https:/\u200B/u:secret@host", "https://host"},
        {"ht\ttps:u:secret@host", "ht tps:host"},
        {"https://u:secret\r\n@host", "https://host"},
        // A text cut inside an address: what may be user information goes.
        {"5;ext=https://u:secretsecret\u2026", "5;ext=https://\u2026"},
        {"5;ext=https://u:se@cr\u2026", "5;ext=https://\u2026"},
        // Nothing a browser reads as user information.
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"news:1234@example.com", "news:1234@example.com"},
        {"xhttps:u@h", "xhttps:u@h"},
        {"Error: write to a@b.example", "Error: write to a@b.example"},
        {"http: a@b", "http: a@b"},
        {"12:30 a@b", "12:30 a@b"},
        {"C:\\Users\\bob@home", "C:\\Users\\bob@home"},
        {"https://a.example/path@x?q=a@b#c@d", "https://a.example/path@x?q=a@b#c@d"},
        {"see https://a.example/ or a@b.example", "see https://a.example/ or a@b.example"},
        {"1/2 and a@b", "1/2 and a@b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneShortLine(c.text).toStdString(), c.shown.toStdString()) << c.text.toStdString();
        EXPECT_EQ(ShownAddressText(c.text).toStdString(), c.shown.toStdString()) << c.text.toStdString();
    }
    // Many addresses after an "@": each is read on its own.
    const QString many = "@" + QString("a://b/").repeated(20000) + "c://u:secret@d";
    EXPECT_EQ(OneShortLine(many, 1000000).size(), many.size() - 9);
    EXPECT_EQ(ShownAddress(QUrl("https://a.example/f?next=https://u:secret@b.example")),
              "https://a.example/f?next=https://b.example");
    EXPECT_EQ(ShownAddress(QUrl("http:\\\\u:s3cretPW@127.0.0.2:18601/x")), "http:127.0.0.2:18601/x");
}

} // namespace
