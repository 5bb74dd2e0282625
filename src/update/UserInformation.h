#pragma once

#include <QString>

// Text from a server with whatever a browser would read as the user
// information of an address left out, wherever it stands in the text:
// after a scheme and any mix of slashes and backslashes ("https://",
// "http:\\", "http:/\"), after two of them alone (an address relative to
// its scheme), or right after the colon of a scheme a browser gives a
// server to ("https:u:p@host"). What lies from there to the last "@" before
// the path, query or fragment goes, blanks and all.
//
// Tabs, line breaks and format characters inside such an address are passed
// over as a browser, or a reader of the cleaned line, would. A text that
// ends in an ellipsis was cut there: an authority that runs into the cut may
// hold user information whose "@" never came, so it goes whole.
QString WithoutUserInformation(const QString& text);
