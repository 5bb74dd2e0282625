#include "update/FeedFetch.h"

#include "update/NetworkText.h"
#include "update/UpdateTexts.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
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
// redirect. It lives beside the network manager and goes once it answered.
class FeedTransfer : public QObject {
public:
    FeedTransfer(QNetworkAccessManager& network, const FeedFetcher::Limits& limits,
                 const FeedProgress& progress, const FeedDone& done)
        : QObject(&network)
        , m_network(network)
        , m_limits(limits)
        , m_progress(progress)
        , m_done(done)
    {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { Answer(NoAnswer()); });
    }

    void Start(const QUrl& url)
    {
        m_feed = url;
        m_deadline.start(m_limits.deadlineMs);
        m_visited.insert(url.adjusted(QUrl::NormalizePathSegments));
        Request(url);
    }

private:
    void Request(const QUrl& url)
    {
        m_current = url;
        m_body.clear();
        QNetworkRequest request(url);
        // Redirects are ours to follow, so each one is checked before any
        // connection is made and only the last answer is taken as the document.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(m_limits.timeoutMs);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Orbivelle/%1.%2.%3")
                              .arg(ORBIVELLE_VERSION_MAJOR)
                              .arg(ORBIVELLE_VERSION_MINOR)
                              .arg(ORBIVELLE_VERSION_PATCH));

        QNetworkReply* reply = m_network.get(request);
        // Bounded, QtNetwork's own thread stops reading from the server
        // once this much waits for us, whatever the server goes on sending.
        reply->setReadBufferSize(m_limits.maxBytes + 1);
        m_reply = reply;
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { HeadersArrived(*reply); });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            if (!IsSuccess(Status(*reply))) {
                // Only a successful answer is the document; the rest is dropped.
                reply->skip(reply->bytesAvailable());
                return;
            }
            m_body += reply->read(m_limits.maxBytes + 1 - m_body.size());
            if (m_body.size() > m_limits.maxBytes)
                Answer(TooLarge());
        });
        if (m_progress) {
            connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
                m_progress(total > 0 ? static_cast<int>(received * 100 / total) : -1);
            });
        }
        connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(*reply); });
    }

    static int Status(const QNetworkReply& reply)
    {
        return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    // The status line decides at once: only a success is read on. A
    // redirect or any other status is acted on and the connection closed
    // straight after this signal (QtNetwork is still inside its handling
    // of the headers now), so a server cannot keep the check waiting with
    // a body nobody reads.
    void HeadersArrived(QNetworkReply& reply)
    {
        const int status = Status(reply);
        if (status == 0)
            return;
        if (!IsSuccess(status)) {
            const QPointer<QNetworkReply> heard(&reply);
            QTimer::singleShot(0, this, [this, heard, status] {
                if (heard && heard == m_reply)
                    ActOnStatus(*heard, status);
            });
            return;
        }
        if (reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limits.maxBytes)
            Answer(TooLarge());
    }

    void ActOnStatus(QNetworkReply& reply, int status)
    {
        if (IsRedirect(status) && reply.hasRawHeader("Location"))
            FollowRedirect(reply);
        else if (status == 404)
            Answer(NotFound());
        else
            Answer(Failure(StatusText(reply, status)));
    }

    void Finished(QNetworkReply& reply)
    {
        const int status = Status(reply);
        const QNetworkReply::NetworkError error = reply.error();
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
            Answer(NoAnswer());
            return;
        }
        if (status != 0 && !IsSuccess(status)) {
            ActOnStatus(reply, status);
            return;
        }
        if (error == QNetworkReply::UnknownContentError && status != 0) {
            // A successful answer whose content QtNetwork could not unpack.
            Answer(Failure(updateTexts().StrDecompressionFailed));
            return;
        }
        if (error != QNetworkReply::NoError || status == 0) {
            Answer(Failure(OneShortLine(reply.errorString())));
            return;
        }
        m_body += reply.read(m_limits.maxBytes + 1 - m_body.size());
        if (m_body.size() > m_limits.maxBytes) {
            Answer(TooLarge());
            return;
        }
        Answer({FeedReply::Kind::Ok, m_body, {}});
    }

    void FollowRedirect(QNetworkReply& reply)
    {
        const QByteArray location = reply.rawHeader("Location");
        const QUrl relative = QUrl::fromEncoded(location);
        const QUrl next = relative.isValid() ? m_current.resolved(relative) : QUrl();
        if (const std::optional<QString> refused = RedirectRefusal(location, next)) {
            Answer(Failure(*refused));
            return;
        }
        const UpdateTexts& texts = updateTexts();
        const QUrl seen = next.adjusted(QUrl::NormalizePathSegments);
        if (m_visited.contains(seen)) {
            Answer(Failure(texts.StrRedirectLoop.arg(ShownAddress(next))));
            return;
        }
        if (m_visited.size() > m_limits.maxRedirects) {
            // One pass, so a "%2" inside the encoded address stays as it is.
            Answer(Failure(
                texts.StrTooManyRedirects.arg(ShownAddress(m_feed), QString::number(m_limits.maxRedirects))));
            return;
        }
        m_visited.insert(seen);
        Drop();
        Request(next);
    }

    // Why the redirect to `next` (the Location header `location`) is not
    // followed, naming the feed's own address and the refused one.
    std::optional<QString> RedirectRefusal(const QByteArray& location, const QUrl& next) const
    {
        const UpdateTexts& texts = updateTexts();
        const QString feed = ShownAddress(m_feed);
        switch (JudgeRedirect(m_feed, next)) {
        case RedirectVerdict::Followed:
            return std::nullopt;
        case RedirectVerdict::Unreadable:
            return texts.StrRedirectUnreadable.arg(feed,
                                                   OneShortLine(QString::fromUtf8(location), kMaxExcerptLength));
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
        const QString text = m_current == m_feed
            ? texts.StrDescriptionFile + u'\n' + feed + texts.StrWasNotFound
            : texts.StrRedirectedNotFound.arg(feed, ShownAddress(m_current));
        return {FeedReply::Kind::NotFound, {}, text};
    }

    QString StatusText(const QNetworkReply& reply, int status) const
    {
        const QString reason =
            OneShortLine(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()).trimmed();
        const QString named = reason.isEmpty() ? QString::number(status) : QString::number(status) + u' ' + reason;
        return updateTexts().StrServerStatus.arg(named);
    }

    FeedReply NoAnswer() const { return Failure(updateTexts().StrNoAnswer.arg(ShownHost(m_current))); }

    FeedReply TooLarge() const { return Failure(updateTexts().StrTooLarge.arg(m_limits.maxBytes)); }

    // Lets go of the current reply without hearing from it again.
    void Drop()
    {
        if (!m_reply)
            return;
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }

    // The one answer: everything stops, then the caller hears it.
    void Answer(const FeedReply& result)
    {
        if (m_answered)
            return;
        m_answered = true;
        m_deadline.stop();
        Drop();
        const FeedDone done = m_done;
        deleteLater();
        done(result);
    }

    QNetworkAccessManager& m_network;
    const FeedFetcher::Limits m_limits;
    const FeedProgress m_progress;
    const FeedDone m_done;
    QTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    QUrl m_feed;
    QUrl m_current;
    QSet<QUrl> m_visited;
    QByteArray m_body;
    bool m_answered = false;
};

QNetworkAccessManager& SharedNetwork()
{
    // One manager for the whole run, on the GUI thread; it goes with the
    // application object so no reply outlives the event loop.
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

void FetchThroughSharedNetwork(const QUrl& url, const FeedProgress& progress, const FeedDone& done)
{
    FeedFetcher(SharedNetwork()).fetch(url, progress, done);
}

void WriteToSystemLog(const QString& line)
{
    static const bool opened = [] {
        openlog("orbivelle", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    syslog(LOG_INFO, "%s", line.toUtf8().constData());
}

bool QtTlsAvailable()
{
    return QSslSocket::supportsSsl();
}

} // namespace

FeedFetcher::FeedFetcher(QNetworkAccessManager& network, Limits limits)
    : m_network(network)
    , m_limits(limits)
{
}

FeedFetcher::FeedFetcher(QNetworkAccessManager& network)
    : FeedFetcher(network, Limits())
{
}

void FeedFetcher::fetch(const QUrl& url, const FeedProgress& progress, const FeedDone& done) const
{
    if (!IsAllowedFeedUrl(url)) {
        const QString text = updateTexts().StrAddressRefused.arg(ShownAddress(url));
        QTimer::singleShot(0, &m_network, [done, text] { done(Failure(text)); });
        return;
    }
    (new FeedTransfer(m_network, m_limits, progress, done))->Start(url);
}

std::function<void(const QUrl&, const FeedProgress&, const FeedDone&)> UpdateSeams::FetchFeed =
    FetchThroughSharedNetwork;
std::function<void(const QString&)> UpdateSeams::SystemLog = WriteToSystemLog;
std::function<bool()> UpdateSeams::TlsAvailable = QtTlsAvailable;

void UpdateSeams::Reset()
{
    FetchFeed = FetchThroughSharedNetwork;
    SystemLog = WriteToSystemLog;
    TlsAvailable = QtTlsAvailable;
}
