#include "LocalHttpServer.h"

#include "update/FeedFetch.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class FeedFetchTest : public ::testing::Test {
protected:
    // Fetches through a real network manager and waits for the answer.
    FeedReply Fetch(const QUrl& url, FeedFetcher::Limits limits = {})
    {
        std::optional<FeedReply> answer;
        bool answeredInside = true;
        FeedFetcher(network, limits).fetch(url, {}, [&](const FeedReply& r) { answer = r; });
        answeredInside = answer.has_value();
        EXPECT_FALSE(answeredInside) << "the answer must come from the event loop";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(FeedReply{});
    }

    QNetworkAccessManager network;
    LocalHttpServer server;
};

TEST_F(FeedFetchTest, OnlyHttpsOrLoopbackHttpAddressesAreFetched)
{
    const struct {
        const char* url;
        bool feed;
        bool page;
    } cases[] = {
        {"https://www.vantorelle.example/feed.xml", true, true},
        {"http://127.0.0.1:8080/feed.xml", true, false},
        {"http://[::1]/feed.xml", true, false},
        {"http://www.vantorelle.example/feed.xml", false, false},
        {"http://localhost/feed.xml", false, false},
        {"ftp://www.vantorelle.example/feed.xml", false, false},
        {"file:///etc/passwd", false, false},
        {"https://user:secret@www.vantorelle.example/", false, false},
        {"https:///no-host", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAllowedFeedUrl(QUrl(c.url)), c.feed) << c.url;
        EXPECT_EQ(IsAllowedPageUrl(QUrl(c.url)), c.page) << c.url;
    }
}

TEST_F(FeedFetchTest, RedirectsAreNeverLessSafe)
{
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"https://a.example/f.xml", "https://b.example/f.xml", true},
        {"https://a.example/f.xml", "http://a.example/f.xml", false},
        {"https://a.example/f.xml", "http://127.0.0.1/f.xml", false},
        {"http://127.0.0.1/f.xml", "http://127.0.0.1:81/g.xml", true},
        {"http://127.0.0.1/f.xml", "https://a.example/f.xml", true},
        {"http://127.0.0.1/f.xml", "http://a.example/f.xml", false},
        {"https://a.example/f.xml", "file:///etc/passwd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedRedirect(QUrl(c.from), QUrl(c.to)), c.followed) << c.from << " -> " << c.to;
}

TEST_F(FeedFetchTest, ADocumentArrivesWhole)
{
    server.answers["/feed.xml"] = {.body = "<releases/>"};
    const FeedReply reply = Fetch(server.Url("/feed.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Ok);
    EXPECT_EQ(reply.body, "<releases/>");
}

TEST_F(FeedFetchTest, MissingDocumentAndServerErrorAreTold)
{
    FeedReply reply = Fetch(server.Url("/missing.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::NotFound);

    server.answers["/broken.xml"] = {.status = 500, .body = "oops"};
    reply = Fetch(server.Url("/broken.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_FALSE(reply.errorText.isEmpty());
    EXPECT_TRUE(reply.body.isEmpty());
}

TEST_F(FeedFetchTest, ADocumentAboveTheCapIsAbandonedWithOrWithoutItsLength)
{
    FeedFetcher::Limits limits;
    limits.maxBytes = 1000;
    const QByteArray big(5000, 'x');
    server.answers["/announced.xml"] = {.body = big};
    server.answers["/streamed.xml"] = {.body = big, .announceLength = false};
    server.answers["/exact.xml"] = {.body = QByteArray(1000, 'y'), .announceLength = false};
    for (const char* path : {"/announced.xml", "/streamed.xml"}) {
        const FeedReply reply = Fetch(server.Url(path), limits);
        EXPECT_EQ(reply.kind, FeedReply::Kind::Failed) << path;
        EXPECT_TRUE(reply.errorText.contains("1000")) << reply.errorText.toStdString();
        EXPECT_TRUE(reply.body.isEmpty());
    }
    EXPECT_EQ(Fetch(server.Url("/exact.xml"), limits).body.size(), 1000);
}

TEST_F(FeedFetchTest, AStalledServerFailsAfterTheTimeout)
{
    FeedFetcher::Limits limits;
    limits.timeoutMs = 150;
    server.answers["/stall.xml"] = {.stall = true};
    const FeedReply reply = Fetch(server.Url("/stall.xml"), limits);
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_TRUE(reply.errorText.contains("127.0.0.1")) << reply.errorText.toStdString();
}

TEST_F(FeedFetchTest, RedirectsStayOnAllowedAddresses)
{
    server.answers["/feed.xml"] = {.body = "<releases/>"};
    server.answers["/moved.xml"] = {.status = 302, .headers = "Location: /feed.xml\r\n"};
    FeedReply reply = Fetch(server.Url("/moved.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Ok);
    EXPECT_EQ(reply.body, "<releases/>");

    // A plain http address elsewhere is never reached.
    server.answers["/away.xml"] = {.status = 302, .headers = "Location: http://www.vantorelle.example/feed.xml\r\n"};
    reply = Fetch(server.Url("/away.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_TRUE(reply.errorText.contains("http://www.vantorelle.example/feed.xml"));
}

TEST_F(FeedFetchTest, ARefusedAddressIsAnsweredLaterWithoutAnyRequest)
{
    const FeedReply reply = Fetch(QUrl("http://www.vantorelle.example/feed.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_TRUE(reply.errorText.contains("https"));
    EXPECT_TRUE(server.requested.isEmpty());
}

} // namespace
