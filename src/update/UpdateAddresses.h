#pragma once

#include <QUrl>

// Which addresses the updater may reach, and where a redirect may lead.

// An address the updater may fetch: https, or plain http to the loopback
// address (a local test server). Nothing else leaves the program.
bool IsAllowedFeedUrl(const QUrl& url);

// Why a redirect is refused, or that it is followed.
enum class RedirectVerdict {
    Followed,
    Unreadable,  // the new address does not parse
    UserPart,    // it carries a user name or password
    OtherServer, // another scheme, host or port than the feed's own
};

// A redirect stays on the feed address's own server: the same scheme, host
// and port, compared as QUrl normalises them (scheme and host in lower case,
// the host in its ASCII form, an IPv4 address in dotted form, the default
// port made explicit). So a document at one address can never send the
// updater to another server, nor to a page the user never chose.
RedirectVerdict JudgeRedirect(const QUrl& feed, const QUrl& to);
bool IsAllowedRedirect(const QUrl& feed, const QUrl& to);

// A page the updater may hand to the browser: https only.
bool IsAllowedPageUrl(const QUrl& url);

// The feed's server as the user reads it: "https://host" with the port when
// it is not the default one.
QString ShownServer(const QUrl& feed);
