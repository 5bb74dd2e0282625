#include "support/ScopedLanguage.h"
#include "update/CrowdedTags.h"
#include "update/UpdateFeed.h"

#include <gtest/gtest.h>

namespace {

QByteArray Release(const char* version, const char* link = "https://www.vantorelle.example/r.html",
                   const char* extra = "")
{
    return QByteArray("<release><title>T ") + version + "</title><version>" + version
        + "</version><link>" + link + "</link>" + extra + "</release>";
}

QByteArray Feed(const QByteArray& releases)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<releases>" + releases + "</releases>";
}

TEST(UpdateFeed, AReleaseIsReadWithAllItsTexts)
{
    const QByteArray document = Feed(
        "<release><title> Orbivelle 1.1 </title><version>1.1.0</version>"
        "<displayVersion>1.1 (spring)</displayVersion><link>https://www.vantorelle.example/1.1</link>"
        "<signature>MC0CFQ==</signature><notes>ignored</notes></release>");
    QString error;
    const auto feed = UpdateFeed::Parse(document, &error);
    ASSERT_TRUE(feed) << error.toStdString();
    ASSERT_EQ(feed->releases.size(), 1);
    const FeedRelease& r = feed->releases[0];
    EXPECT_EQ(r.title, "Orbivelle 1.1");
    EXPECT_EQ(r.version, "1.1.0");
    EXPECT_EQ(r.displayVersion, "1.1 (spring)");
    EXPECT_EQ(r.link, QUrl("https://www.vantorelle.example/1.1"));
    EXPECT_EQ(r.signature, "MC0CFQ==");
    EXPECT_EQ(r.number, QVersionNumber(1, 1, 0));
}

TEST(UpdateFeed, TheNewestReleaseAboveTheCurrentVersionIsChosen)
{
    const struct {
        const char* name;
        QByteArray releases;
        const char* current;
        const char* chosen; // empty: none newer
    } cases[] = {
        {"newer", Release("1.1.0"), "1.0.0", "1.1.0"},
        {"same", Release("1.0.0"), "1.0.0", ""},
        {"older", Release("0.9.9"), "1.0.0", ""},
        {"third field as a number", Release("2.0.10"), "2.0.3", "2.0.10"},
        {"third field smaller", Release("2.0.3"), "2.0.10", ""},
        {"two-digit second field", Release("1.10.0"), "2.0.0", ""},
        {"several, unsorted", Release("1.2.0") + Release("1.10.0") + Release("1.9.0"), "1.0.0", "1.10.0"},
        {"equal newest: the first listed", Release("1.5") + Release("1.5.0"), "1.0.0", "1.5"},
        {"no version skipped", Release("") + Release("1.1.0"), "1.0.0", "1.1.0"},
        {"unreadable version skipped", Release("1.2.0-beta") + Release("v2") + Release("1.1"), "1.0.0", "1.1"},
        {"link not https skipped",
         Release("3.0.0", "http://www.vantorelle.example/") + Release("3.0.0", "javascript:alert(1)")
             + Release("1.1.0"),
         "1.0.0", "1.1.0"},
        {"trailing zeros say nothing", Release("1.0") + Release("1.0.0.0"), "1.0.0", ""},
        {"nothing listed", "", "1.0.0", ""},
    };
    for (const auto& c : cases) {
        QString error;
        const auto feed = UpdateFeed::Parse(Feed(c.releases), &error);
        ASSERT_TRUE(feed) << c.name << ": " << error.toStdString();
        const auto best = feed->BestNewerThan(QVersionNumber::fromString(QString::fromLatin1(c.current)));
        EXPECT_EQ(best ? best->version : QString(), QString::fromLatin1(c.chosen)) << c.name;
    }
}

TEST(UpdateFeed, DocumentsThatAreNotAListOfReleasesAreRefused)
{
    const ScopedLanguage english(0);
    const struct {
        const char* name;
        QByteArray document;
        QString error;
    } cases[] = {
        {"malformed", "<releases><release><version>1.1.0</version></releases>",
         "the document is not well-formed XML (line 1)"},
        {"not XML", "Not Found.", "the document is not well-formed XML (line 1)"},
        {"empty", "", "the document is not well-formed XML (line 1)"},
        {"other root", "<rss><release/></rss>", "the document is not a list of releases (line 1)"},
        {"document type declaration",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE releases [<!ENTITY a \"aaaa\">]><releases/>",
         "a document type declaration is not accepted (line 2)"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(UpdateFeed::Parse(c.document, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

// However long the list, every release is weighed and the best one kept.
TEST(UpdateFeed, EveryReleaseOfALongListCounts)
{
    QByteArray many;
    for (int i = 0; i < 250; ++i)
        many += Release(i == 230 ? "1.4.0" : "1.1.0");
    const auto feed = UpdateFeed::Parse(Feed(many), nullptr);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->releases.size(), 250);
    const auto best = feed->BestNewerThan(QVersionNumber(1, 0, 0));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->version, "1.4.0");
}

TEST(UpdateFeed, EachReleaseLeftOutIsNotedOnce)
{
    const auto feed = UpdateFeed::Parse(
        Feed(Release("1.2.0-beta") + Release("1.3.0", "http://www.vantorelle.example/r.html")
             + Release("1.1.0") + "<release><version>1.5.0</version></release>"),
        nullptr);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->releases.size(), 1);
    EXPECT_EQ(feed->skipped,
              (QStringList{"Release skipped: unusable version \"1.2.0-beta\"",
                           "Release 1.3.0 skipped: unusable link \"http://www.vantorelle.example/r.html\"",
                           "Release 1.5.0 skipped: unusable link \"\""}));
    EXPECT_EQ(feed->skippedCount, 3);
}

TEST(UpdateFeed, WithoutADisplayVersionTheVersionIsShown)
{
    const auto feed = UpdateFeed::Parse(Feed(Release("1.3.0")), nullptr);
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->releases.size(), 1);
    EXPECT_EQ(feed->releases[0].displayVersion, "1.3.0");
}

TEST(UpdateFeed, AVersionIsReadOnlyWhole)
{
    EXPECT_EQ(ReadWholeVersion("2.0.10"), QVersionNumber(2, 0, 10));
    EXPECT_EQ(ReadWholeVersion("3"), QVersionNumber(3));
    for (const char* text : {"", "2.0.10 ", "2.0.x", "v2.0", "2..0", "-1.0"})
        EXPECT_TRUE(ReadWholeVersion(QString::fromLatin1(text)).isNull()) << text;
    EXPECT_EQ(CurrentProgramVersion(),
              QVersionNumber(ORBIVELLE_VERSION_MAJOR, ORBIVELLE_VERSION_MINOR, ORBIVELLE_VERSION_PATCH));
}

// Documents up to the size cap that would hold the reader for long or
// exhaust its stack: elements nested a hundred thousand deep inside a
// release's text, and a tag with tens of thousands of attributes. Each is
// read or refused at once; elements inside a text still give their text.
TEST(UpdateFeed, DocumentsBuiltToHoldTheReaderAreReadOrRefusedAtOnce)
{
    const ScopedLanguage english(0);
    constexpr int kCap = 256 * 1024;
    QByteArray nested = "<releases><release><version>1.1.0</version><title>";
    while (nested.size() < kCap - 3)
        nested += "<a>";
    QByteArray crowded = "<releases";
    for (int i = 0; crowded.size() < kCap - 20; ++i)
        crowded += " a" + QByteArray::number(i, 36) + "=''";
    crowded += "/>";

    QString error;
    EXPECT_FALSE(UpdateFeed::Parse(nested, &error));
    EXPECT_EQ(error, "the document is not well-formed XML (line 1)");
    EXPECT_FALSE(UpdateFeed::Parse(crowded, &error));
    EXPECT_EQ(error, "the document is not a list of releases");

    QByteArray deepTitle = "<title>Orbivelle";
    for (int i = 0; i < 1000; ++i)
        deepTitle += "<b>";
    deepTitle += " 1.1";
    for (int i = 0; i < 1000; ++i)
        deepTitle += "</b>";
    const auto feed = UpdateFeed::Parse(
        Feed("<release kind='major' lang='en'>" + deepTitle + "</title><version>1.1.0</version>"
             "<link>https://www.vantorelle.example/1.1</link></release>"),
        &error);
    ASSERT_TRUE(feed) << error.toStdString();
    ASSERT_EQ(feed->releases.size(), 1);
    EXPECT_EQ(feed->releases[0].title, "Orbivelle 1.1");
}

// A tag is crowded by its attributes only: what comments, CDATA sections,
// processing instructions, end tags, quoted values and text hold is not
// counted.
TEST(UpdateFeed, OnlyAttributesOfStartTagsCount)
{
    const QByteArray many = QByteArray("x=").repeated(kMaxAttributesPerTag + 1);
    const auto attributesOf = [](int count) {
        QByteArray a;
        for (int i = 0; i < count; ++i)
            a += " a" + QByteArray::number(i) + "='v'";
        return a;
    };
    const QByteArray attributes = attributesOf(kMaxAttributesPerTag + 1);
    const struct {
        QByteArray document;
        bool crowded;
    } cases[] = {
        {"<releases" + attributes + "/>", true},
        {"<releases" + attributesOf(kMaxAttributesPerTag) + "/>", false},
        {"<releases>\n<release" + attributesOf(kMaxAttributesPerTag) + ">", false},
        {"<releases>\n<release" + attributes + ">", true},
        {"<releases a='" + many + "'/>", false},
        {"<releases><!-- " + many + " --></releases>", false},
        {"<releases><![CDATA[<x " + many + ">]]></releases>", false},
        {"<?xml " + many + "?><releases/>", false},
        {"<releases>" + many + "</releases " + many + ">", false},
        {"<releases a='>'" + attributes + "/>", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasCrowdedTag(c.document), c.crowded) << c.document.left(60).toStdString();
}

} // namespace
