/*
 * Fetches an update document over HTTP on behalf of callers, reporting the outcome as a FeedReply
 * with user-facing text. FeedFetcher::fetch refuses disallowed addresses, or creates a
 * FeedTransfer under the owner and starts it. FeedTransfer runs one HttpGet at a time: it acts on
 * each status line, follows checked redirects by replacing the HttpGet, and turns every way an
 * exchange ends into one reply. Answer funnels every outcome, stopping the deadline and the
 * connection before calling `done`. UpdateSeams hold replaceable functions for fetching, system
 * logging and the TLS check, with Reset restoring the real ones.
 */
#include "update/FeedFetch.h"

#include "update/HttpGet.h"
#include "update/NetworkText.h"
#include "update/UpdateTexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSslSocket>
#include <QTimer>

#include <optional>

#include <syslog.h>

namespace {

FeedReply Failure(const QString& text)
{
    return {FeedReply::Kind::Failed, {}, text};
}

bool IsSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool IsRedirect(int status)
{
    return status >= 300 && status <= 399;
}

// One fetch, from its first request to its one answer, through every
// redirect. It lives beside its owner and goes once it answered; whenever
// it answers, and when it goes with its owner (the program quitting), its
// connection is closed at once.
class FeedTransfer : public QObject {
public:
    // The transfer is a child of `owner`, so deleting the owner deletes it, and with it the
    // current HttpGet, which is its child.
    FeedTransfer(QObject& owner, const FeedFetcher::Limits& limits, const FeedProgress& progress,
                 const FeedDone& done)
        : QObject(&owner)
        , m_limits(limits)
        , m_progress(progress)
        , m_done(done)
    {
        m_deadline.setSingleShot(true);
        // On timeout the reply names the host of the request in progress, which after a redirect
        // is not the feed's own.
        connect(&m_deadline, &QTimer::timeout, this, [this] { Answer(NoAnswer()); });
    }

    void Start(const QUrl& url)
    {
        m_feed = url;
        // The deadline is started only here, not per request, so all redirects share one budget;
        // for example, 30000 ms in total even though each stall allows 15000 ms.
        m_deadline.start(m_limits.deadlineMs);
        // The first address counts as visited, so a redirect back to it is reported as a loop.
        m_visited.insert(url.adjusted(QUrl::NormalizePathSegments));
        Request(url);
    }

private:
    void Request(const QUrl& url)
    {
        m_current = url;
        const QByteArray userAgent = QStringLiteral("Orbivelle/%1.%2.%3")
                                         .arg(ORBIVELLE_VERSION_MAJOR)
                                         .arg(ORBIVELLE_VERSION_MINOR)
                                         .arg(ORBIVELLE_VERSION_PATCH)
                                         .toLatin1();
        HttpGet::Callbacks callbacks;
        callbacks.head = [this](const HttpHead& head) { HeadArrived(head); };
        if (m_progress) {
            callbacks.progress = [this](qint64 received, qint64 total) {
                // For example, 128 KiB received of 256 KiB announced gives 50. A total of zero or
                // less, such as the -1 of a chunked or until-close body, gives -1.
                m_progress(total > 0 ? static_cast<int>(received * 100 / total) : -1);
            };
        }
        callbacks.end = [this](HttpGet::End end, const QString& detail) { Ended(end, detail); };
        // Each request gets a new HttpGet parented to this object. m_current is set first so that
        // every text names the address actually asked.
        m_get = new HttpGet(url, m_limits.maxBytes, m_limits.timeoutMs, userAgent, callbacks, this);
        m_get->Start();
    }

    // The status line decides at once: only a success is read on. A
    // redirect or any other status is acted on and the connection closed,
    // so a server cannot keep the check waiting with a body nobody reads.
    void HeadArrived(const HttpHead& head)
    {
        // A success returns without acting, and the body goes on being read until Ended reports
        // Complete.
        if (IsSuccess(head.status))
            return;
        // A 3xx without a Location field falls through to the status-text failure. Acting here
        // stops the HttpGet from inside its own head callback, and its OnHeadComplete then returns
        // on m_over.
        if (IsRedirect(head.status) && !head.Field("location").isNull())
            FollowRedirect(head.Field("location"));
        else if (head.status == 404)
            Answer(NotFound());
        else
            Answer(Failure(StatusText(head)));
    }

    void Ended(HttpGet::End end, const QString& detail)
    {
        const UpdateTexts& texts = updateTexts();
        const QString address = ShownAddress(m_current);
        switch (end) {
        case HttpGet::End::Complete:
            // The body is taken from m_get before Answer drops it.
            Answer({FeedReply::Kind::Ok, m_get->Body(), {}});
            return;
        case HttpGet::End::BodyTooLarge:
            Answer(TooLarge());
            return;
        case HttpGet::End::HeadTooLarge:
            Answer(Failure(texts.StrHeadersTooLarge.arg(address, QString::number(m_limits.maxBytes))));
            return;
        case HttpGet::End::Unreadable:
            Answer(Failure(texts.StrNotHttpAnswer.arg(address, OneShortLine(detail, kMaxExcerptLength))));
            return;
        case HttpGet::End::Unframed:
            Answer(Failure(texts.StrUnframedAnswer.arg(address, OneShortLine(detail, kMaxExcerptLength))));
            return;
        case HttpGet::End::Coded:
            Answer(Failure(texts.StrUnreadCoding.arg(address, OneShortLine(detail, kMaxExcerptLength))));
            return;
        case HttpGet::End::Encoded:
            Answer(Failure(texts.StrDecompressionFailed));
            return;
        case HttpGet::End::Stalled:
            Answer(NoAnswer());
            return;
        case HttpGet::End::CertificateRefused:
            Answer(Failure(texts.StrCertificateRefused.arg(address)));
            return;
        case HttpGet::End::ProtocolRefused:
            Answer(Failure(texts.StrProtocolRefused.arg(address)));
            return;
        case HttpGet::End::Failed:
            break;
        }
        Answer(Failure(texts.StrReadFailed.arg(address, OneShortLine(detail))));
    }

    void FollowRedirect(const QByteArray& location)
    {
        // An unparsable Location yields an empty QUrl, which is handed to RedirectRefusal to judge
        // along with the raw header.
        const QUrl relative = QUrl::fromEncoded(location);
        const QUrl next = relative.isValid() ? m_current.resolved(relative) : QUrl();
        if (const std::optional<QString> refused = RedirectRefusal(location, next)) {
            Answer(Failure(*refused));
            return;
        }
        const UpdateTexts& texts = updateTexts();
        // Normalising path segments makes "/a/../feed" and "/feed" the same visit.
        const QUrl seen = next.adjusted(QUrl::NormalizePathSegments);
        if (m_visited.contains(seen)) {
            Answer(Failure(texts.StrRedirectLoop.arg(ShownAddress(next))));
            return;
        }
        // The set already holds the first address. With maxRedirects 5, the fifth redirect sees
        // size 5 and is followed, while the sixth sees 6 and is refused.
        if (m_visited.size() > m_limits.maxRedirects) {
            // One pass, so a "%2" inside the encoded address stays as it is.
            Answer(Failure(
                texts.StrTooManyRedirects.arg(ShownAddress(m_feed), QString::number(m_limits.maxRedirects))));
            return;
        }
        m_visited.insert(seen);
        // The old exchange is closed before the next begins, so at most one connection is open.
        Drop();
        Request(next);
    }

    // Why the redirect to `next` (the Location header `location`) is not
    // followed, naming the feed's own address and the refused one.
    std::optional<QString> RedirectRefusal(const QByteArray& location, const QUrl& next) const
    {
        const UpdateTexts& texts = updateTexts();
        const QString feed = ShownAddress(m_feed);
        // Each hop is judged against the feed's first address, not the previous hop.
        switch (JudgeRedirect(m_feed, next)) {
        case RedirectVerdict::Followed:
            return std::nullopt;
        case RedirectVerdict::Unreadable:
            return texts.StrRedirectUnreadable.arg(feed, ShownAddressText(QString::fromUtf8(location)));
        case RedirectVerdict::UserPart:
            return texts.StrRedirectUserPart.arg(feed, ShownAddress(next));
        case RedirectVerdict::OtherServer:
            break;
        }
        return texts.StrRedirectRefused.arg(feed, ShownAddress(next));
    }

    // The feed's own address was not found, or the one it redirects to.
    FeedReply NotFound() const
    {
        const UpdateTexts& texts = updateTexts();
        const QString feed = ShownAddress(m_feed);
        // A 404 on the first address and a 404 after a redirect get different texts.
        const QString text = m_current == m_feed
            ? texts.StrDescriptionFile + u'\n' + feed + texts.StrWasNotFound
            : texts.StrRedirectedNotFound.arg(feed, ShownAddress(m_current));
        return {FeedReply::Kind::NotFound, {}, text};
    }

    static QString StatusText(const HttpHead& head)
    {
        const QString reason = OneShortLine(head.reason).trimmed();
        const QString status = QString::number(head.status);
        // An empty reason gives "404" alone; otherwise a text such as "503 Service Unavailable".
        return updateTexts().StrServerStatus.arg(reason.isEmpty() ? status : status + u' ' + reason);
    }

    FeedReply NoAnswer() const { return Failure(updateTexts().StrNoAnswer.arg(ShownHost(m_current))); }

    FeedReply TooLarge() const { return Failure(updateTexts().StrTooLarge.arg(m_limits.maxBytes)); }

    // Lets go of the current exchange, its connection closed at once.
    void Drop()
    {
        // Drop runs again from Answer after FollowRedirect or after an exchange ends, hence the
        // null check.
        if (!m_get)
            return;
        m_get->Stop();
        m_get->deleteLater();
        m_get = nullptr;
    }

    // The one answer: everything stops, then the caller hears it.
    void Answer(const FeedReply& result)
    {
        // The deadline and the HttpGet can both try to answer; only the first one counts.
        if (m_answered)
            return;
        m_answered = true;
        m_deadline.stop();
        Drop();
        // `done` is copied and called last, after this object has scheduled its own deletion. A
        // `done` that starts another fetch therefore finds this one fully finished.
        const FeedDone done = m_done;
        deleteLater();
        done(result);
    }

    const FeedFetcher::Limits m_limits;
    const FeedProgress m_progress;
    const FeedDone m_done;
    QTimer m_deadline;
    HttpGet* m_get = nullptr;
    QUrl m_feed;
    QUrl m_current;
    QSet<QUrl> m_visited;
    bool m_answered = false;
};

QObject& SharedOwner()
{
    // One owner of the fetches for the whole run, on the GUI thread; it goes
    // with the application object, closing any connection still open.
    static QPointer<QObject> owner;
    // The QPointer becomes null if the owner is deleted, so a later call makes a fresh owner under
    // the current application object.
    if (!owner)
        owner = new QObject(QCoreApplication::instance());
    return *owner;
}

void FetchThroughSharedOwner(const QUrl& url, const FeedProgress& progress, const FeedDone& done)
{
    // The FeedFetcher is a temporary with default limits; the transfer it starts lives on under
    // the shared owner.
    FeedFetcher(SharedOwner()).fetch(url, progress, done);
}

void WriteToSystemLog(const QString& line)
{
    // openlog runs once, on the first call; static initialisation guarantees that even with
    // concurrent first calls.
    static const bool opened = [] {
        openlog("orbivelle", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    // Passing the line through "%s" keeps any '%' in it from being read as a format directive.
    syslog(LOG_INFO, "%s", line.toUtf8().constData());
}

bool QtTlsAvailable()
{
    return QSslSocket::supportsSsl();
}

} // namespace

FeedFetcher::FeedFetcher(QObject& owner, Limits limits)
    : m_owner(owner)
    , m_limits(limits)
{
}

FeedFetcher::FeedFetcher(QObject& owner)
    : FeedFetcher(owner, Limits())
{
}

void FeedFetcher::fetch(const QUrl& url, const FeedProgress& progress, const FeedDone& done) const
{
    if (!IsAllowedFeedUrl(url)) {
        const QString text = updateTexts().StrAddressRefused.arg(ShownAddress(url));
        // The refusal is queued through the event loop so that `done` never runs inside fetch();
        // the call is tied to m_owner's lifetime.
        QTimer::singleShot(0, &m_owner, [done, text] { done(Failure(text)); });
        return;
    }
    (new FeedTransfer(m_owner, m_limits, progress, done))->Start(url);
}

std::function<void(const QUrl&, const FeedProgress&, const FeedDone&)> UpdateSeams::FetchFeed =
    FetchThroughSharedOwner;
std::function<void(const QString&)> UpdateSeams::SystemLog = WriteToSystemLog;
std::function<bool()> UpdateSeams::TlsAvailable = QtTlsAvailable;

// Reset puts back the same three functions that the static initialisers install.
void UpdateSeams::Reset()
{
    FetchFeed = FetchThroughSharedOwner;
    SystemLog = WriteToSystemLog;
    TlsAvailable = QtTlsAvailable;
}
