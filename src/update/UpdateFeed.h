#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <optional>

// The update description the updater reads: a small XML document of our own.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <releases>
//     <release>
//       <title>Orbivelle 1.1</title>
//       <version>1.1.0</version>                      (required: numbers and dots)
//       <displayVersion>1.1</displayVersion>          (optional; version when absent or invisible)
//       <link>https://example.org/orbivelle-1.1</link> (required: the release's page, https)
//       <signature>...</signature>                    (optional; only logged)
//     </release>
//     ...
//   </releases>
//
// Unknown elements and attributes are ignored. A document with a DTD, or
// with a tag crowded with attributes (CrowdedTags.h), is refused. A release
// without a readable version or without an https page is skipped, and the
// reason noted (the first few only; the rest are counted).

// One release of the description.
struct FeedRelease {
    QString title;
    QString version;        // as written
    QString displayVersion; // what the user reads: one short line that shows
    QUrl link;              // the release's page, always https
    QString signature;
    QVersionNumber number;  // version, read whole
};

struct UpdateFeed {
    // Releases left out are told one line each up to this many; past it
    // they are only counted, so one document cannot flood the log.
    static constexpr int kMaxSkipReasons = 5;

    QList<FeedRelease> releases;
    // Why releases were left out, one line each, the first few only.
    QStringList skipped;
    // How many releases were left out in all.
    int skippedCount = 0;

    // The description read from `document`, or nothing with the reason in
    // `error`.
    static std::optional<UpdateFeed> Parse(const QByteArray& document, QString* error);

    // The newest release above `current`, the first listed among equals;
    // nothing when no release is newer.
    std::optional<FeedRelease> BestNewerThan(const QVersionNumber& current) const;
};

// A version text read whole as numbers separated by dots ("2.0.10"); a null
// version for anything else.
QVersionNumber ReadWholeVersion(const QString& text);

// The version of this program, as the build sets it.
QVersionNumber CurrentProgramVersion();
