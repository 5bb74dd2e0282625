#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// What came back from one fetch of an update document.
struct FeedReply {
    enum class Kind { Ok, NotFound, Failed };
    Kind kind = Kind::Failed;
    QByteArray body;   // the document, when Ok
    QString errorText; // what went wrong, for the user, when not Ok
};

using FeedProgress = std::function<void(int percent)>; // -1 while the size is unknown
using FeedDone = std::function<void(const FeedReply&)>;

// An address the updater may fetch: https, or plain http to the loopback
// address (a local test server). Nothing else leaves the program.
bool IsAllowedFeedUrl(const QUrl& url);
// A redirect the updater follows: to an allowed address, and never from
// https to anything less.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to);
// A page the updater may hand to the browser: https only.
bool IsAllowedPageUrl(const QUrl& url);

// Fetches one small document over QtNetwork on the GUI thread. Only allowed
// addresses are fetched, every redirect must stay allowed and no less safe,
// a transfer that stalls longer than the timeout fails, and a document larger
// than the cap is abandoned. Nothing fetched is written anywhere. `done` is
// always called exactly once, never from inside fetch() itself.
class FeedFetcher {
public:
    struct Limits {
        int timeoutMs = 15000;
        qint64 maxBytes = 256 * 1024;
        int maxRedirects = 5;
    };

    explicit FeedFetcher(QNetworkAccessManager& network, Limits limits);
    FeedFetcher(QNetworkAccessManager& network);

    void fetch(const QUrl& url, const FeedProgress& progress, const FeedDone& done) const;

private:
    QNetworkAccessManager& m_network;
    Limits m_limits;
};

// The seams of the update layer, so no test reaches the network or the
// system log. Each starts as the real form; Reset() puts it back.
struct UpdateSeams {
    // Fetches a document: by default a FeedFetcher on one shared
    // QNetworkAccessManager that lives as long as the application object.
    static std::function<void(const QUrl&, const FeedProgress&, const FeedDone&)> FetchFeed;
    // Writes one line to the system log.
    static std::function<void(const QString&)> SystemLog;
    // Whether https can be used at all (a TLS library is present).
    static std::function<bool()> TlsAvailable;

    static void Reset();
};
