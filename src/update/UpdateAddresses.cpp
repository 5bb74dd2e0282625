/*
 * Decides which URLs the updater may fetch, follow after a redirect or hand to the browser.
 * Servers are compared as a normalised scheme, host and port. The file also builds the server text
 * shown to the user.
 */
#include "update/UpdateAddresses.h"

#include "update/NetworkText.h"

#include <QHostAddress>

namespace {

const QString kHttps = QStringLiteral("https");
const QString kHttp = QStringLiteral("http");

bool IsLoopbackHost(const QUrl& url)
{
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

int DefaultPort(const QString& scheme)
{
    if (scheme == kHttps)
        return 443;
    return scheme == kHttp ? 80 : -1;
}

// Scheme, host and port in the one form each, for comparing.
struct Server {
    QString scheme;
    QString host;
    int port = -1;

    bool operator==(const Server&) const = default;
};

Server ServerOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return {scheme, url.host(QUrl::FullyEncoded).toLower(), url.port(DefaultPort(scheme))};
}

} // namespace

bool IsAllowedFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == kHttps)
        return true;
    return url.scheme() == kHttp && IsLoopbackHost(url);
}

RedirectVerdict JudgeRedirect(const QUrl& feed, const QUrl& to)
{
    // The checks run in this order, so a user part is reported before a change of server.
    if (!to.isValid() || to.host().isEmpty())
        return RedirectVerdict::Unreadable;
    if (!to.userInfo().isEmpty())
        return RedirectVerdict::UserPart;
    if (!IsAllowedFeedUrl(to) || ServerOf(to) != ServerOf(feed))
        return RedirectVerdict::OtherServer;
    return RedirectVerdict::Followed;
}

bool IsAllowedRedirect(const QUrl& feed, const QUrl& to)
{
    return JudgeRedirect(feed, to) == RedirectVerdict::Followed;
}

bool IsAllowedPageUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == kHttps && !url.host().isEmpty() && url.userInfo().isEmpty();
}

QString ShownServer(const QUrl& feed)
{
    const Server server = ServerOf(feed);
    QUrl shown;
    shown.setScheme(server.scheme);
    shown.setHost(server.host);
    if (server.port != DefaultPort(server.scheme))
        shown.setPort(server.port);
    return ShownAddress(shown);
}
