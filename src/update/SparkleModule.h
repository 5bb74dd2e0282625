#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QString>

class TSUUpdater;

// The update subsystem as the rest of the program sees it: the one updater,
// whether update checking is on, the check at start-up and on demand, and the
// wish to look for a newer version at start-up, which the preferences file
// keeps. Its texts are the table of UpdateTexts.
class SparkleModule : public QObject {
    Q_OBJECT
public:
    static SparkleModule& instance();

    bool CheckAtStart = false;
    // Set by the update dialog's version comparison; nothing reads it.
    bool AfficheSiUpToDate = false;

    // On exactly while the updater exists: from InitSparkle to the end of
    // the run, unless the update address cannot be used.
    bool gSparkleOn = false;
    QPointer<TSUUpdater> Sparkle;

    // Where the update description is read; the build sets it.
    QString FeedAddress;

    // Start-up, once per run: the updater is made when the update address
    // is a usable https address; then the version self-check, and a check
    // at once when CheckAtStart is set. Whether https works is asked only
    // when a check is about to run.
    void InitSparkle();
    // The check-for-update command.
    void VerifieMiseAJour();
    // A check on demand; `interactive` shows every outcome, otherwise only a
    // newer version. Offline, only says so.
    void CheckUpdate(bool interactive);
    // The update windows' texts for the current language; on every
    // language change.
    void SetLangageSparkle();

    // Any interface that is up and not the loopback one has an address.
    static bool IsConnected();

    // Back to "not started" with the built-in address (tests).
    void Reset();

private:
    SparkleModule();

    static bool TlsWorksFor(const QUrl& feed);

    bool m_started = false;
};
