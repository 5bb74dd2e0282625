#pragma once

#include <QString>
#include <QUrl>

// Text that came from the network (feed texts, addresses, server messages)
// can say anything. Before it is shown or logged it becomes one short line:
// control characters and line or paragraph separators turn into blanks,
// every format character (bidirectional controls and marks, joiners, tags)
// is dropped so nothing invisible can turn the program's own words around or
// hide in the log, whatever a browser would read as the user information
// of an address is left out (a user name or password is a secret even when a
// server sent it), a letter keeps at most a few combining marks, and a text
// too long is cut with an ellipsis, never inside a character with its marks
// nor inside a number such as a version.

// A version as the user reads it.
constexpr int kMaxVersionLength = 40;
// Any other text, and every log line.
constexpr int kMaxNetworkTextLength = 500;
// A piece of what a server sent, quoted as it came because it does not read
// as anything (an address that does not parse).
constexpr int kMaxExcerptLength = 100;

QString OneShortLine(const QString& text, int maxLength = kMaxNetworkTextLength);

// An address as shown: fully percent-encoded, so it reads as what it is,
// and without its user information.
QString ShownAddress(const QUrl& url);
// Text meant as an address that may not parse, as shown: as it came, cut to
// an excerpt.
QString ShownAddressText(const QString& text);
// A host name as shown: in its ASCII form.
QString ShownHost(const QUrl& url);
