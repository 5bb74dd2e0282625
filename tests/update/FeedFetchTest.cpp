#include "LocalHttpServer.h"
#include "RefusingTlsServers.h"
#include "support/ScopedLanguage.h"

#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class FeedFetchTest : public ::testing::Test {
protected:
    static void UseLanguage(int langage) { ScopedLanguage::Use(langage); }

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

    ScopedLanguage language{0};
    QObject network;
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

// However the new address is written, a redirect is followed only on the
// feed's own scheme, host and port.
TEST_F(FeedFetchTest, RedirectsStayOnTheFeedsOwnServer)
{
    const struct {
        const char* feed;
        const char* to;
        bool followed;
    } cases[] = {
        {"https://a.example/f.xml", "https://a.example/g.xml", true},
        {"https://a.example/f.xml", "https://a.example:443/g.xml", true},
        {"https://a.example/f.xml", "HTTPS://A.Example/g.xml", true},
        {"https://b\u00fccher.example/f.xml", "https://xn--bcher-kva.example/g.xml", true},
        {"https://a.example/f.xml", "https://b.example/f.xml", false},
        {"https://a.example/f.xml", "https://a.example.b.example/f.xml", false},
        {"https://a.example/f.xml", "https://a.example:8443/f.xml", false},
        {"https://a.example/f.xml", "http://a.example/f.xml", false},
        {"https://a.example/f.xml", "https://user@a.example/f.xml", false},
        {"https://a.example/f.xml", "https://a.example@b.example/f.xml", false},
        {"https://a.example/f.xml", "file:///etc/passwd", false},
        {"http://127.0.0.1/f.xml", "http://127.0.0.1:80/g.xml", true},
        {"http://127.0.0.1/f.xml", "http://127.1/g.xml", true},
        {"http://127.0.0.1/f.xml", "http://127.0.0.1:81/g.xml", false},
        {"http://127.0.0.1/f.xml", "http://127.0.0.2/g.xml", false},
        {"http://127.0.0.1/f.xml", "http://localhost/g.xml", false},
        {"http://127.0.0.1/f.xml", "https://127.0.0.1/g.xml", false},
        {"http://127.0.0.1/f.xml", "https://a.example/f.xml", false},
        {"http://127.0.0.1/f.xml", "http://a.example/f.xml", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedRedirect(QUrl(c.feed), QUrl(c.to)), c.followed) << c.feed << " -> " << c.to;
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
    EXPECT_EQ(reply.errorText, "The server answered with the status 500 Canned.");
    EXPECT_TRUE(reply.body.isEmpty());
}

// Only a final 2xx answer is the document; every other status is named,
// whatever body comes with it.
TEST_F(FeedFetchTest, AnswersOtherThanSuccessAreNamedAndNeverRead)
{
    const struct {
        int status;
        QByteArray headers;
    } cases[] = {
        {302, {}}, // a redirect that says nowhere
        {304, {}},
        {403, {}},
        {503, "Retry-After: 10\r\n"},
    };
    for (const auto& c : cases) {
        server.answers["/odd.xml"] = {.status = c.status, .body = "<releases/>", .headers = c.headers};
        const FeedReply reply = Fetch(server.Url("/odd.xml"));
        EXPECT_EQ(reply.kind, FeedReply::Kind::Failed) << c.status;
        EXPECT_EQ(reply.errorText, QStringLiteral("The server answered with the status %1 Canned.").arg(c.status));
        EXPECT_TRUE(reply.body.isEmpty()) << c.status;
    }

    // A server's reason phrase is shown as one short line.
    server.answers["/odd.xml"] = {.status = 503, .reason = "Busy\tnow " + QByteArray(5000, 'z')};
    const FeedReply reply = Fetch(server.Url("/odd.xml"));
    EXPECT_EQ(reply.errorText, "The server answered with the status 503 Busy now " + QString(490, u'z') + u'\u2026' + ".");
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

// A fast endless stream without a length, its connection kept open, is cut
// at the cap and the user reads the size message. While the program is
// busy elsewhere (here: this thread stops turning its event loop once the
// server sends), nothing reads the connection: the server can then hand
// over little more than what the system's socket buffers hold.
TEST_F(FeedFetchTest, AnEndlessFastStreamIsCutAtTheCap)
{
    constexpr qint64 kServerLimit = 256LL * 1024 * 1024;
    EndlessStreamServer endless(kServerLimit);
    FeedFetcher::Limits limits;
    limits.maxBytes = 64 * 1024;
    std::optional<FeedReply> answer;
    FeedFetcher(network, limits).fetch(endless.Url("/feed.xml"), {}, [&](const FeedReply& r) { answer = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return endless.Sent() > 0; }, 10000));
    endless.WaitUntilHeldBack();
    EXPECT_LT(endless.Sent(), 32 * 1024 * 1024) << "the client went on reading past the cap";

    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    EXPECT_EQ(answer->kind, FeedReply::Kind::Failed);
    EXPECT_EQ(answer->errorText, "The update description is larger than 65536 bytes.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return endless.ClientClosed(); }, 10000));
}

// A server that sends a byte now and then never lets the transfer time out;
// the deadline of the whole fetch ends it with the no-answer message.
TEST_F(FeedFetchTest, ATrickleEndsAtTheDeadlineOfTheWholeFetch)
{
    FeedFetcher::Limits limits;
    limits.timeoutMs = 2000;
    limits.deadlineMs = 300;
    server.answers["/trickle.xml"] = {.trickleMs = 20};
    const FeedReply reply = Fetch(server.Url("/trickle.xml"), limits);
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_EQ(reply.errorText, "127.0.0.1 did not answer in time.");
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

// A second server on 127.0.0.2, and another on this host's other port, stand
// ready with a feed: no redirect however written reaches them, and the
// feed's own server is asked once per check.
TEST_F(FeedFetchTest, ARedirectToAnotherServerIsRefusedBeforeAnyConnection)
{
    LocalHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
    LocalHttpServer otherPort;
    elsewhere.answers["/feed.xml"] = {.body = "<releases/>"};
    otherPort.answers["/feed.xml"] = {.body = "<releases/>"};
    server.answers["/feed.xml"] = {.body = "<releases/>"};
    const QByteArray refused[] = {
        "http://127.0.0.2:" + elsewhere.Port() + "/feed.xml",
        "//127.0.0.2:" + elsewhere.Port() + "/feed.xml",
        "http://%31%32%37.0.0.2:" + elsewhere.Port() + "/feed.xml",
        "http://127.0.0.1:" + otherPort.Port() + "/feed.xml",
        "//127.0.0.1:" + otherPort.Port() + "/feed.xml",
        "http://localhost:" + server.Port() + "/feed.xml",
        "https://127.0.0.1:" + server.Port() + "/feed.xml",
        "http://127.0.0.1:" + server.Port() + "@127.0.0.2:" + elsewhere.Port() + "/feed.xml",
    };
    const QUrl feed = server.Url("/away.xml");
    for (const QByteArray& location : refused) {
        SCOPED_TRACE(location.toStdString());
        server.answers["/away.xml"] = {.status = 302, .headers = "Location: " + location + "\r\n"};
        server.connections = 0;
        const FeedReply reply = Fetch(feed);
        EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
        EXPECT_TRUE(reply.errorText.startsWith("The address " + feed.toString() + " redirects to "))
            << reply.errorText.toStdString();
        EXPECT_TRUE(reply.errorText.endsWith(", which is refused: the updater follows redirects only on the same "
                                             "server.")
                    || reply.errorText.endsWith(", which is refused: the updater sends no user name or password."))
            << reply.errorText.toStdString();
        EXPECT_EQ(server.connections, 1);
    }
    EXPECT_EQ(elsewhere.connections, 0);
    EXPECT_EQ(otherPort.connections, 0);

    // The same server, however written, is followed.
    for (const QByteArray& location : {"HTTP://127.0.0.1:" + server.Port() + "/feed.xml",
                                       "http://127.1:" + server.Port() + "/feed.xml", QByteArray("//127.0.0.1:")
                                           + server.Port() + "/feed.xml"}) {
        server.answers["/away.xml"] = {.status = 302, .headers = "Location: " + location + "\r\n"};
        EXPECT_EQ(Fetch(feed).kind, FeedReply::Kind::Ok) << location.toStdString();
    }
}

// Site, www, mirror: a chain of redirects is followed hop by hop to the one
// document at its end, up to a fixed number of hops and never round a loop.
TEST_F(FeedFetchTest, RedirectChainsAreFollowedToTheirEndWithinBounds)
{
    const QByteArray port = QByteArray::number(server.Url("/").port());
    auto moved = [](const QByteArray& to) {
        return LocalHttpServer::Answer{.status = 302, .headers = "Location: " + to + "\r\n"};
    };
    server.answers["/feed.xml"] = {.body = "<releases/>"};
    server.answers["/site.xml"] = moved("/www.xml");
    server.answers["/www.xml"] = {.status = 301, .headers = "Location: http://127.0.0.1:" + port + "/mirror.xml\r\n"};
    server.answers["/mirror.xml"] = {.status = 307, .headers = "Location: feed.xml\r\n"};
    // Encoded slashes in the names stay as they are in the message.
    for (int i = 0; i < 6; ++i)
        server.answers[QStringLiteral("/hop%2F%1.xml").arg(i)] =
            moved(i < 5 ? QStringLiteral("/hop%2F%1.xml").arg(i + 1).toLatin1() : "/feed.xml");
    server.answers["/round.xml"] = moved("/about.xml");
    server.answers["/about.xml"] = moved("/./round.xml");
    server.answers["/gone.xml"] = moved("/missing.xml");

    FeedReply reply = Fetch(server.Url("/site.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Ok) << reply.errorText.toStdString();
    EXPECT_EQ(reply.body, "<releases/>");
    EXPECT_EQ(server.requested, (QStringList{"/site.xml", "/www.xml", "/mirror.xml", "/feed.xml"}));

    // Five hops are followed; a sixth is one too many.
    reply = Fetch(server.Url("/hop%2F1.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Ok) << reply.errorText.toStdString();
    reply = Fetch(server.Url("/hop%2F0.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_EQ(reply.errorText,
              "The address " + server.Url("/hop%2F0.xml").toString() + " is redirected more than 5 times.");

    server.requested.clear();
    reply = Fetch(server.Url("/round.xml"));
    EXPECT_EQ(reply.errorText, "The address " + server.Url("/round.xml").toString() + " redirects in a loop.");
    EXPECT_EQ(server.requested, (QStringList{"/round.xml", "/about.xml"}));

    reply = Fetch(server.Url("/gone.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::NotFound);
}

// Each refused or failed redirect says why, naming the feed's own address
// the user knows and the one it led to: encoded, or when it does not read
// as an address, its raw text cut short.
TEST_F(FeedFetchTest, ARedirectThatFailsNamesItsTrueReasonAndBothAddresses)
{
    const QByteArray port = server.Port();
    const QString feed = server.Url("/moved.xml").toString();
    const QString longHost(5000, u'a');
    const struct {
        QByteArray location;
        FeedReply::Kind kind;
        QString shown;
    } cases[] = {
        {"http://reader:secret@127.0.0.1:" + port + "/feed.xml", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to http://127.0.0.1:" + port
             + "/feed.xml, which is refused: the updater sends no user name or password."},
        {"https://[::1", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to \"https://[::1\", which is not a readable address."},
        // Whatever stands where a user name and password would, parsed or not, stays out.
        {"https://u:secret@[::1", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to \"https://[::1\", which is not a readable address."},
        {"https://u:se@cr@et@[::1]:99999/x", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to \"https://[::1]:99999/x\", which is not a readable address."},
        {"https:///x", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to \"https:///x\", which is not a readable address."},
        {"https://" + longHost.toLatin1() + "/feed.xml", FeedReply::Kind::Failed,
         "The address " + feed + " redirects to \"https://" + QString(91, u'a')
             + "\u2026\", which is not a readable address."},
        {"/missing.xml", FeedReply::Kind::NotFound,
         "The address " + feed + " redirects to " + server.Url("/missing.xml").toString() + ", which was not found."},
    };
    for (const auto& c : cases) {
        server.answers["/moved.xml"] = {.status = 302, .headers = "Location: " + c.location + "\r\n"};
        const FeedReply reply = Fetch(server.Url("/moved.xml"));
        EXPECT_EQ(reply.kind, c.kind) << c.location.left(60).toStdString();
        EXPECT_EQ(reply.errorText, c.shown) << c.location.left(60).toStdString();
    }
    // The feed's own address not found is told as such.
    EXPECT_EQ(Fetch(server.Url("/missing.xml")).errorText,
              "The description file:\n" + server.Url("/missing.xml").toString() + " was not found.");
}

// A redirect or an error status is acted on when its headers arrive: the
// body after them, however long it goes on or however large it is
// announced, is never waited for, and the connection is closed.
TEST_F(FeedFetchTest, AStatusIsActedOnAsSoonAsItsHeadersArrive)
{
    FeedFetcher::Limits limits;
    limits.deadlineMs = 3000;
    limits.maxBytes = 1000;
    const struct {
        const char* name;
        LocalHttpServer::Answer body;
    } bodies[] = {
        {"endless", {.trickleMs = 20}},
        {"above the cap", {.body = QByteArray(5000, 'x')}},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.name);
        auto with = [&](int status, const QByteArray& headers = {}) {
            LocalHttpServer::Answer answer = b.body;
            answer.status = status;
            answer.headers = headers;
            return answer;
        };
        server.answers["/feed.xml"] = {.body = "<releases/>"};
        server.answers["/moved.xml"] = with(302, "Location: /feed.xml\r\n");
        server.answers["/gone.xml"] = with(404);
        server.answers["/broken.xml"] = with(500);
        const struct {
            const char* path;
            FeedReply::Kind kind;
            QString shown;
        } cases[] = {
            {"/moved.xml", FeedReply::Kind::Ok, {}},
            {"/gone.xml", FeedReply::Kind::NotFound,
             "The description file:\n" + server.Url("/gone.xml").toString() + " was not found."},
            {"/broken.xml", FeedReply::Kind::Failed, "The server answered with the status 500 Canned."},
        };
        for (const auto& c : cases) {
            const FeedReply reply = Fetch(server.Url(c.path), limits);
            EXPECT_EQ(reply.kind, c.kind) << c.path;
            EXPECT_EQ(reply.errorText, c.shown) << c.path;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.closed == server.connections; }, 3000))
            << server.closed << " of " << server.connections << " connections closed";
    }
}

// What the user reads of every failure is in the user's language, and what
// came from the network in it is one short, plain line.
TEST_F(FeedFetchTest, FailuresSpeakTheUsersLanguage)
{
    UseLanguage(1);
    server.answers["/big.xml"] = {.body = QByteArray(2000, 'x')};
    server.answers["/away.xml"] = {.status = 302,
                                   .headers = "Location: http://www.vantorelle.example/\xe2\x80\xaegro\xc3\x9f.xml\r\n"};
    server.answers["/packed.xml"] = {.body = "not packed at all", .headers = "Content-Encoding: gzip\r\n"};
    server.answers["/slow.xml"] = {.trickleMs = 20};
    server.answers["/loop.xml"] = {.status = 302, .headers = "Location: /loop.xml\r\n"};
    server.answers["/gone.xml"] = {.status = 302, .headers = "Location: /missing.xml\r\n"};
    FeedFetcher::Limits limits;
    limits.maxBytes = 1000;
    limits.deadlineMs = 300;
    const struct {
        QUrl url;
        QString shown;
    } cases[] = {
        {server.Url("/big.xml"), "La description des mises à jour dépasse 1000 octets."},
        {server.Url("/away.xml"), "L'adresse " + server.Url("/away.xml").toString()
                                      + " redirige vers http://www.vantorelle.example/%E2%80%AEgro%C3%9F.xml, ce qui "
                                        "est refusé : le programme de mise à jour ne suit les redirections que sur "
                                        "le même serveur."},
        {server.Url("/gone.xml"), "L'adresse " + server.Url("/gone.xml").toString() + " redirige vers "
                                      + server.Url("/missing.xml").toString() + ", qui est introuvable."},
        {server.Url("/packed.xml"), "La description des mises à jour n'a pas pu être décompressée."},
        {server.Url("/slow.xml"), "127.0.0.1 n'a pas répondu à temps."},
        {server.Url("/loop.xml"), "L'adresse " + server.Url("/loop.xml").toString() + " redirige en boucle."},
        {QUrl("http://www.vantorelle.example/a b.xml"),
         "L'adresse \"http://www.vantorelle.example/a%20b.xml\" est refusée : le programme de mise à jour "
         "n'utilise que des adresses https."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fetch(c.url, limits).errorText, c.shown) << c.url.toString().toStdString();

    server.answers["/odd.xml"] = {.status = 418};
    UseLanguage(2);
    EXPECT_EQ(Fetch(server.Url("/odd.xml")).errorText, "Der Server antwortete mit dem Status 418 Canned.");
}

// The proxy variables of the environment, only those given set while it
// lives, the others as they were before.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const QList<QPair<const char*, QByteArray>>& set)
    {
        for (const char* name : kNames) {
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        for (const auto& [name, value] : set)
            qputenv(name, value);
    }
    ~ProxyEnvironment()
    {
        for (const Saved& saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                             "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"};
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// An https check goes through the proxy the environment names for https,
// whatever is named for http, and its CONNECT names the program; an address
// no_proxy lists goes to no proxy.
TEST_F(FeedFetchTest, AnHttpsCheckGoesThroughTheProxyNamedForHttps)
{
    const QUrl feed("https://updates.vantorelle.example/feed.xml");
    FeedFetcher::Limits limits;
    limits.deadlineMs = 3000;
    LocalHttpServer httpProxy;
    LocalHttpServer httpsProxy;
    const QByteArray httpsAddress = httpsProxy.Url("").toEncoded();
    const QByteArray httpAddress = httpProxy.Url("").toEncoded();
    const struct {
        const char* name;
        QList<QPair<const char*, QByteArray>> environment;
        bool throughProxy;
    } cases[] = {
        {"https_proxy alone", {{"https_proxy", httpsAddress}}, true},
        {"both", {{"http_proxy", httpAddress}, {"https_proxy", httpsAddress}}, true},
        {"upper case", {{"HTTPS_PROXY", httpsAddress}}, true},
        {"listed in no_proxy", {{"https_proxy", httpsAddress}, {"no_proxy", "updates.vantorelle.example"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        httpsProxy.heads.clear();
        const ProxyEnvironment environment(c.environment);
        EXPECT_EQ(Fetch(feed, limits).kind, FeedReply::Kind::Failed);
        if (!c.throughProxy) {
            EXPECT_TRUE(httpsProxy.heads.isEmpty());
            continue;
        }
        ASSERT_EQ(httpsProxy.heads.size(), 1);
        EXPECT_TRUE(httpsProxy.heads[0].startsWith("CONNECT updates.vantorelle.example:443 HTTP/1.1\r\n"))
            << httpsProxy.heads[0].toStdString();
        EXPECT_TRUE(httpsProxy.heads[0].contains("\r\nUser-Agent: Orbivelle/")) << httpsProxy.heads[0].toStdString();
    }
    EXPECT_EQ(httpProxy.connections, 0);
}

// An address with a query and no path asks for the root with that query.
TEST_F(FeedFetchTest, AQueryWithoutAPathAsksFromTheRoot)
{
    server.answers["/feed.xml"] = {.status = 302, .headers = "Location: " + server.Url("").toEncoded() + "?x=1\r\n"};
    server.answers["/?x=1"] = {.body = "<releases/>"};
    EXPECT_EQ(Fetch(server.Url("/feed.xml")).kind, FeedReply::Kind::Ok);
    EXPECT_EQ(server.requested, QStringList({"/feed.xml", "/?x=1"}));
}

TEST_F(FeedFetchTest, ARefusedAddressIsAnsweredLaterWithoutAnyRequest)
{
    const FeedReply reply = Fetch(QUrl("http://www.vantorelle.example/feed.xml"));
    EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
    EXPECT_TRUE(reply.errorText.contains("https"));
    EXPECT_TRUE(server.requested.isEmpty());
}


// Every failure names the address and what its server answered, and none
// makes QtNetwork or anything else complain on the side.
TEST_F(FeedFetchTest, EveryOddAnswerIsNamedWithoutAWarning)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&,
                                                                const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << text;
    });
    server.answers["/zero.xml"] = {.status = 0, .reason = "Zero"};
    server.answers["/moved.xml"] = {.status = 302, .headers = "Location: /missing.xml\r\n"};
    server.answers["/proxy.xml"] = {.status = 407, .headers = "Proxy-Authenticate: Basic realm=\"x\"\r\n"};
    server.answers["/odd.xml"] = {.status = 999};
    server.answers["/long.xml"] = {.status = 500, .reason = QByteArray(100 * 1024, 'z')};
    server.answers["/lengths.xml"] = {.body = "<releases/>", .headers = "Content-Length: 3\r\n"};
    server.answers["/coded.xml"] = {.body = "<releases/>", .headers = "Transfer-Encoding: identity\r\n"};
    const auto address = [&](const char* path) { return server.Url(path).toString(); };
    const struct {
        const char* path;
        QString shown;
    } cases[] = {
        {"/zero.xml",
         "The address " + address("/zero.xml") + " answered \"HTTP/1.1 000 Zero\", which is not an HTTP answer."},
        {"/moved.xml", "The address " + address("/moved.xml") + " redirects to " + address("/missing.xml")
                           + ", which was not found."},
        {"/proxy.xml", "The server answered with the status 407 Canned."},
        {"/odd.xml",
         "The address " + address("/odd.xml") + " answered \"HTTP/1.1 999 Canned\", which is not an HTTP answer."},
        {"/long.xml", "The server answered with the status 500 " + QString(499, u'z') + u'\u2026' + "."},
        {"/lengths.xml", "The address " + address("/lengths.xml")
                             + " answered with \"Content-Length: 3, 11\", which leaves unclear where the answer ends."},
        {"/coded.xml", "The address " + address("/coded.xml")
                           + " answered in the transfer coding \"identity\", which the updater does not read."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fetch(server.Url(c.path)).errorText.toStdString(), c.shown.toStdString()) << c.path;
    QTest::qWait(100);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// Whatever a browser would read as user information stays out of every
// server text the user reads, in a redirect however its slashes are
// written, a field line that does not parse, a status line or its reason,
// or a line cut short.
TEST_F(FeedFetchTest, NoServerTextShowsUserInformation)
{
    const QString moved = server.Url("/moved.xml").toString();
    const QByteArray port = server.Port();
    const auto redirect = [](const QByteArray& location) {
        return LocalHttpServer::Answer{.status = 302, .headers = "Location: " + location + "\r\n"};
    };
    const auto chunked = [](const QByteArray& sizeLine) {
        return LocalHttpServer::Answer{.body = sizeLine + "\r\nhello\r\n0\r\n\r\n",
                                       .headers = "Transfer-Encoding: chunked\r\n",
                                       .announceLength = false};
    };
    const QString unreadable = "The address " + moved + " redirects to \"%1\", which is not a readable address.";
    const QString notHttp = "The address " + moved + " answered \"%1\", which is not an HTTP answer.";
    const struct {
        const char* name;
        LocalHttpServer::Answer answer;
        QString shown;
    } cases[] = {
        {"backslashes and an open bracket", redirect("http:\\\\u:s3cretPW@[::1"), unreadable.arg("http:\\\\[::1")},
        {"slash and backslash", redirect("http:/\\u:s3cretPW@127.0.0.2:18601/x"),
         unreadable.arg("http:/\\127.0.0.2:18601/x")},
        {"backslash and slash", redirect("http:\\/u:s3cretPW@127.0.0.2:18601/x"),
         unreadable.arg("http:\\/127.0.0.2:18601/x")},
        {"two backslashes", redirect("http:\\\\u:s3cretPW@127.0.0.2:18601/x"),
         unreadable.arg("http:\\\\127.0.0.2:18601/x")},
        {"no slash", redirect("https:u:secret@host"), unreadable.arg("https:host")},
        {"a scheme's slashes in a query", redirect("/x?next=https:\\\\u:secret@host/"),
         "The address " + moved + " redirects to " + server.Url("/x?next=https:host/").toString()
             + ", which was not found."},
        {"a blank before the colon",
         {.status = 302, .headers = "Location : https://u:secret@127.0.0.1:" + port + "/x\r\n"},
         notHttp.arg("Location : https://127.0.0.1:" + port + "/x")},
        {"a status line", {.status = 999, .reason = "https://u:secret@127.0.0.1/x"},
         notHttp.arg("HTTP/1.1 999 https://127.0.0.1/x")},
        {"a reason", {.status = 500, .reason = "see https://u:secret@127.0.0.1/x"},
         "The server answered with the status 500 see https://127.0.0.1/x."},
        {"a chunk line cut inside its user information",
         chunked("5;ext=https://u:" + QByteArray(2000, 'p') + "@127.0.0.1/x"), notHttp.arg("5;ext=https://\u2026")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answers["/moved.xml"] = c.answer;
        const FeedReply reply = Fetch(server.Url("/moved.xml"));
        EXPECT_EQ(reply.errorText.toStdString(), c.shown.toStdString());
        EXPECT_FALSE(reply.errorText.contains("secret", Qt::CaseInsensitive));
        EXPECT_FALSE(reply.errorText.contains("ppp"));
    }
}

// A chunk size line far longer than any: the message quotes its start and
// says it goes on.
TEST_F(FeedFetchTest, ALineTooLongIsQuotedByItsStart)
{
    server.answers["/feed.xml"] = {.body = "5;" + QByteArray(2000, 'e') + "\r\nhello\r\n0\r\n\r\n",
                                   .headers = "Transfer-Encoding: chunked\r\n",
                                   .announceLength = false};
    EXPECT_EQ(Fetch(server.Url("/feed.xml")).errorText.toStdString(),
              ("The address " + server.Url("/feed.xml").toString() + " answered \"5;" + QString(97, u'e')
               + "\u2026\", which is not an HTTP answer.")
                  .toStdString());
}

// A secure connection refused, for the server's certificate (one nothing
// trusts, as one of too weak a key) or for the protocol it speaks, is told
// in the user's language, never in the TLS library's own words.
TEST_F(FeedFetchTest, ARefusedSecureConnectionIsToldInTheUsersLanguage)
{
    UntrustedCertificateServer untrusted;
    FirstBytesServer oldProtocol(FirstBytesServer::Alert(FirstBytesServer::kProtocolVersion));
    FirstBytesServer noCommonCipher(FirstBytesServer::Alert(FirstBytesServer::kHandshakeFailure));
    const QString certificate[] = {
        "The address %1 could not be read: the certificate of its server was refused.",
        "L'adresse %1 n'a pas pu être lue : le certificat de son serveur a été refusé.",
        "Die Adresse %1 konnte nicht gelesen werden: das Zertifikat ihres Servers wurde abgelehnt.",
    };
    const QString protocol[] = {
        "The address %1 could not be read: the secure connection protocol of its server was refused.",
        "L'adresse %1 n'a pas pu être lue : le protocole de connexion sécurisée de son serveur a été refusé.",
        "Die Adresse %1 konnte nicht gelesen werden: das Protokoll der sicheren Verbindung ihres Servers wurde "
        "abgelehnt.",
    };
    for (int langage = 0; langage < 3; ++langage) {
        SCOPED_TRACE(langage);
        UseLanguage(langage);
        const struct {
            QUrl url;
            QString shown;
        } cases[] = {
            {untrusted.Url(), certificate[langage].arg(untrusted.Url().toString())},
            {oldProtocol.Url(), protocol[langage].arg(oldProtocol.Url().toString())},
            {noCommonCipher.Url(), protocol[langage].arg(noCommonCipher.Url().toString())},
        };
        for (const auto& c : cases) {
            const FeedReply reply = Fetch(c.url);
            EXPECT_EQ(reply.kind, FeedReply::Kind::Failed);
            EXPECT_EQ(reply.errorText.toStdString(), c.shown.toStdString());
        }
    }
}

// Two ways for a server to keep a header going: header lines, or interim
// answers one after another; `piece` is about 64 kB of either.
struct EndlessHeader {
    const char* name;
    QByteArray head;
    QByteArray piece;
};

std::vector<EndlessHeader> EndlessHeaders()
{
    QByteArray lines;
    for (int i = 0; lines.size() < 64 * 1024; ++i)
        lines += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(100, 'h') + "\r\n";
    return {
        {"header lines", "HTTP/1.1 200 OK\r\n", lines},
        {"interim answers", "", QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(2500)},
    };
}

// A server that sends header lines, or interim answers, as fast as they are
// taken: the header is held to the cap like a body, and the connection is
// closed as soon as it passes it.
TEST_F(FeedFetchTest, AnEndlessHeaderIsCutAtTheCap)
{
    FeedFetcher::Limits limits;
    limits.maxBytes = 64 * 1024;
    limits.deadlineMs = 5000;
    for (const EndlessHeader& c : EndlessHeaders()) {
        SCOPED_TRACE(c.name);
        EndlessStreamServer endless(256LL * 1024 * 1024, c.head, c.piece);
        const FeedReply reply = Fetch(endless.Url("/feed.xml"), limits);
        EXPECT_EQ(reply.errorText, "The address " + endless.Url("/feed.xml").toString()
                                       + " answers with a header larger than 65536 bytes.");
        EXPECT_TRUE(QTest::qWaitFor([&] { return endless.ClientClosed(); }, 1000)) << "still open a second after";
        EXPECT_LT(endless.Sent(), 32 * 1024 * 1024) << "the client went on reading past the cap";
    }
}

// A header that keeps coming under the cap, a line after another: the
// check ends at its deadline, its connection closed at once, and the
// client takes nothing more.
TEST_F(FeedFetchTest, ACheckThatEndsAtItsDeadlineClosesItsConnectionAtOnce)
{
    FeedFetcher::Limits limits;
    limits.maxBytes = 256 * 1024 * 1024;
    limits.deadlineMs = 1000;
    for (const EndlessHeader& c : EndlessHeaders()) {
        SCOPED_TRACE(c.name);
        // 64 kB every 4 ms: 16 MB a second, for longer than the check lasts.
        EndlessStreamServer endless(64 * 1024 * 1024, c.head, c.piece, 4);
        const FeedReply reply = Fetch(endless.Url("/feed.xml"), limits);
        EXPECT_EQ(reply.errorText, "127.0.0.1 did not answer in time.");
        EXPECT_TRUE(QTest::qWaitFor([&] { return endless.ClientClosed(); }, 1000)) << "still open a second after";
        const qint64 sent = endless.Sent();
        QTest::qWait(200);
        EXPECT_EQ(endless.Sent(), sent) << "the client went on reading";
    }
}

} // namespace
