#include "update/FeedFetch.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <memory>

#include <syslog.h>

namespace {

const QString kHttps = QStringLiteral("https");

bool IsLoopbackHost(const QUrl& url)
{
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

// What one transfer learned before it finished.
struct Transfer {
    QUrl current;
    QByteArray body;
    QString refusedRedirect;
    bool tooLarge = false;
};

FeedReply Failure(const QString& text)
{
    return {FeedReply::Kind::Failed, {}, text};
}

QString TooLargeText(qint64 maxBytes)
{
    return QStringLiteral("The update description is larger than %1 bytes.").arg(maxBytes);
}

FeedReply Outcome(QNetworkReply& reply, Transfer& transfer, qint64 maxBytes)
{
    if (!transfer.refusedRedirect.isEmpty())
        return Failure(QStringLiteral("Redirect to %1 refused: the updater follows https addresses only.")
                           .arg(transfer.refusedRedirect));
    if (transfer.tooLarge)
        return Failure(TooLargeText(maxBytes));
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 404 || reply.error() == QNetworkReply::ContentNotFoundError)
        return {FeedReply::Kind::NotFound, {}, reply.errorString()};
    if (reply.error() == QNetworkReply::OperationCanceledError
        || reply.error() == QNetworkReply::TimeoutError)
        return Failure(QStringLiteral("%1 did not answer in time.").arg(transfer.current.host()));
    if (reply.error() != QNetworkReply::NoError)
        return Failure(reply.errorString());
    transfer.body += reply.readAll();
    if (transfer.body.size() > maxBytes)
        return Failure(TooLargeText(maxBytes));
    return {FeedReply::Kind::Ok, transfer.body, {}};
}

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

bool IsAllowedFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == kHttps)
        return true;
    return url.scheme() == QStringLiteral("http") && IsLoopbackHost(url);
}

bool IsAllowedRedirect(const QUrl& from, const QUrl& to)
{
    return IsAllowedFeedUrl(to) && (from.scheme() != kHttps || to.scheme() == kHttps);
}

bool IsAllowedPageUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == kHttps && !url.host().isEmpty() && url.userInfo().isEmpty();
}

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
        const QString text =
            QStringLiteral("The address \"%1\" is refused: the updater uses https addresses only.")
                .arg(url.toString());
        QTimer::singleShot(0, &m_network, [done, text] { done(Failure(text)); });
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setTransferTimeout(m_limits.timeoutMs);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Orbivelle/%1.%2.%3")
                          .arg(ORBIVELLE_VERSION_MAJOR)
                          .arg(ORBIVELLE_VERSION_MINOR)
                          .arg(ORBIVELLE_VERSION_PATCH));

    QNetworkReply* reply = m_network.get(request);
    auto transfer = std::make_shared<Transfer>();
    transfer->current = url;
    const qint64 maxBytes = m_limits.maxBytes;

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, transfer](const QUrl& target) {
        const QUrl next = transfer->current.resolved(target);
        if (IsAllowedRedirect(transfer->current, next)) {
            transfer->current = next;
            emit reply->redirectAllowed();
            return;
        }
        transfer->refusedRedirect = next.toString();
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, maxBytes] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes && !transfer->tooLarge) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, maxBytes] {
        if (transfer->tooLarge)
            return;
        transfer->body += reply->read(maxBytes + 1 - transfer->body.size());
        if (transfer->body.size() > maxBytes) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [progress](qint64 received, qint64 total) {
                             progress(total > 0 ? static_cast<int>(received * 100 / total) : -1);
                         });
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, transfer, maxBytes, done] {
        const FeedReply result = Outcome(*reply, *transfer, maxBytes);
        reply->deleteLater();
        done(result);
    });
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
