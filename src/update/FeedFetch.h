#pragma once

#include "update/UpdateAddresses.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// What came back from one fetch of an update document.
struct FeedReply {
    enum class Kind { Ok, NotFound, Failed };
    Kind kind = Kind::Failed;
    QByteArray body;   // the document, when Ok
    QString errorText; // what went wrong, for the user, when not Ok: a whole sentence
};

using FeedProgress = std::function<void(int percent)>; // -1 while the size is unknown
using FeedDone = std::function<void(const FeedReply&)>;

// Fetches one small document over HTTP/1.1 on the GUI thread (HttpGet), a
// connection of its own per request. Only allowed addresses are fetched,
// and redirects are followed one by one, each checked before any
// connection to stay on the first address's own server, up to a fixed
// number and never in a loop. Only a final 2xx answer is the document;
// any other status is acted on as soon as its headers arrive, its body never
// read.
// The header and the body each hold at most the cap, so a server cannot make
// the program hold more than that whatever it sends; a larger answer is
// abandoned. A transfer that stalls longer than the timeout fails, and so
// does a whole fetch that outlasts its deadline, however it trickles in.
// When the fetch answers, for whatever reason, or its owner goes, its
// connection is closed at once and nothing more is read.
// Nothing fetched is written anywhere. `done` is always called exactly
// once, never from inside fetch() itself. Its texts are in the current
// language, and what came from the network in them is one short line.
class FeedFetcher {
public:
    struct Limits {
        int timeoutMs = 15000;
        int deadlineMs = 30000;
        qint64 maxBytes = 256 * 1024;
        int maxRedirects = 5;
    };

    // The fetches live as children of `owner`.
    FeedFetcher(QObject& owner, Limits limits);
    explicit FeedFetcher(QObject& owner);

    void fetch(const QUrl& url, const FeedProgress& progress, const FeedDone& done) const;

private:
    QObject& m_owner;
    Limits m_limits;
};

// The seams of the update layer, so no test reaches the network or the
// system log. Each starts as the real form; Reset() puts it back.
struct UpdateSeams {
    // Fetches a document: by default a FeedFetcher whose fetches live as
    // long as the application object at most.
    static std::function<void(const QUrl&, const FeedProgress&, const FeedDone&)> FetchFeed;
    // Writes one line to the system log.
    static std::function<void(const QString&)> SystemLog;
    // Whether https can be used at all (a TLS library is present).
    static std::function<bool()> TlsAvailable;

    static void Reset();
};
