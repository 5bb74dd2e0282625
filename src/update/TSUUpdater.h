#pragma once

#include "update/FeedFetch.h"
#include "update/UpdateFeed.h"

#include <QObject>
#include <QUrl>

// The program's updater: reads the update description at one address,
// compares its releases with this program's version and reports what it
// found through its four events, in a fixed order: the description loaded,
// then a newer release found or none. A newer release is offered to the
// user; agreeing opens the release's page in the browser. Nothing is
// downloaded but the description, and nothing is installed or run.
class TSUUpdater : public QObject {
    Q_OBJECT
public:
    explicit TSUUpdater(const QUrl& feed, QObject* parent = nullptr);

    const QUrl& FeedUrl() const { return m_feed; }

    // A check the user asked for: every outcome is shown. False while a
    // check is already running: that check then shows every outcome when
    // it ends.
    bool checkForUpdates();
    // A check of its own accord: only a newer release is shown; that the
    // program is up to date, or that the check failed, goes to the log.
    // False, and nothing done, while a check is already running.
    bool checkForUpdateInformation();
    bool IsChecking() const { return m_checking; }

    // The events, each writing its lines to the log.
    void Event_didFindValidUpdate(const FeedRelease& item);
    void Event_didFinishLoadingAppcast(const UpdateFeed& appcast);
    void Event_updaterDidNotFindUpdate();
    void Event_willInstallUpdate(const FeedRelease& item);

    // Warns when this class's version is older than the current one.
    void CheckVersion();

signals:
    // A check has ended, whatever its outcome (after any box it showed).
    void checkFinished();

private:
    bool Start(bool interactive);
    void Finish(const FeedReply& reply);
    void Report(const FeedReply& reply, bool interactive);
    void Failed(const QString& text, bool interactive);
    void OfferRelease(const FeedRelease& release);
    void log(const QString& line);

    QUrl m_feed;
    bool m_checking = false;
    // Whether the running check shows every outcome.
    bool m_interactive = false;
};
