/*
 * Holds the single update module, made on first use, which owns the updater object and the
 * gSparkleOn flag that says whether it exists. InitSparkle runs once per run until Reset: it
 * checks the feed address, makes the updater and may start a silent check. CheckUpdate later runs
 * checks on demand, after requiring a network interface with an IPv4 address and, for an https
 * feed, working TLS. Language changes reach the update dialog and the event log through
 * SetLangageSparkle.
 */
#include "update/SparkleModule.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/ShellSeams.h"
#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/UpdateTexts.h"
#include "update/WEventLog.h"

#include <QCoreApplication>

SparkleModule& SparkleModule::instance()
{
    // A function-local static, so the module is made on the first call and the language connection
    // in the constructor is made once.
    static SparkleModule theModule;
    return theModule;
}

SparkleModule::SparkleModule()
    : FeedAddress(QStringLiteral(ORBIVELLE_UPDATE_FEED_URL))
{
    connect(&RadudBasic::instance(), &RadudBasic::languageChanged, this,
            &SparkleModule::SetLangageSparkle);
}

void SparkleModule::InitSparkle()
{
    if (m_started)
        return;
    m_started = true;
    // The flag is raised before the address checks and lowered again on each failure, so it stays
    // on only when the updater is made.
    gSparkleOn = true;
    const QUrl feed(FeedAddress, QUrl::StrictMode);
    // Loading the TLS library costs megabytes, so it waits for a check.
    if (!IsAllowedFeedUrl(feed) || (CheckAtStart && !TlsWorksFor(feed))) {
        userMessages().message(updateTexts().StrSparkleInitError);
        gSparkleOn = false;
        return;
    }
    Sparkle = new TSUUpdater(feed, QCoreApplication::instance());
    Sparkle->CheckVersion();
    if (CheckAtStart) {
        userMessages().message(updateTexts().StrWarningForUpdate);
        Sparkle->checkForUpdateInformation();
    }
    if (QAction* item = MainMenuBar::instance().Item(QStringLiteral("MenuCheckUpdate")))
        item->setVisible(gSparkleOn);
}

void SparkleModule::VerifieMiseAJour()
{
    CheckUpdate(true);
}

void SparkleModule::CheckUpdate(bool interactive)
{
    if (!IsConnected()) {
        userMessages().message(updateTexts().StrNotWebConnected);
        return;
    }
    // One check at a time: a command while one runs gets that check's
    // outcome when it ends.
    if (Sparkle && Sparkle->IsChecking()) {
        if (interactive)
            Sparkle->checkForUpdates();
        return;
    }
    userMessages().message(updateTexts().StrWarningForUpdate);
    // Without an updater, GetNetworkInterface is called and the state is read again; the check
    // goes on only if an updater exists after that call.
    if (!gSparkleOn || !Sparkle) {
        App::instance().GetNetworkInterface();
        if (!gSparkleOn || !Sparkle) {
            userMessages().message(updateTexts().StrSparkleInitError);
            return;
        }
    }
    if (!TlsWorksFor(Sparkle->FeedUrl())) {
        // As at start-up: no updater without https.
        delete Sparkle.data();
        Sparkle = nullptr;
        gSparkleOn = false;
        userMessages().message(updateTexts().StrSparkleInitError);
        return;
    }
    if (interactive)
        Sparkle->checkForUpdates();
    else
        Sparkle->checkForUpdateInformation();
}

bool SparkleModule::TlsWorksFor(const QUrl& feed)
{
    return feed.scheme() != QStringLiteral("https") || UpdateSeams::TlsAvailable();
}

void SparkleModule::SetLangageSparkle()
{
    if (!updateTextsFor(radud().Langage))
        return;
    // The update dialog first, then the event log: both come into being
    // hidden at the first language set-up that reaches them.
    UpdateDlg::instance().SetTexts();
    WEventLog::instance().SetTexts();
}

bool SparkleModule::IsConnected()
{
    for (const ShellSeams::NetInterface& itf : ShellSeams::NetworkInterfaces()) {
        if (itf.Up && !itf.Loopback && !itf.IPv4.isEmpty() && itf.IPv4 != QStringLiteral("0.0.0.0"))
            return true;
    }
    return false;
}

void SparkleModule::Reset()
{
    delete Sparkle.data();
    Sparkle = nullptr;
    gSparkleOn = false;
    m_started = false;
    AfficheSiUpToDate = false;
    FeedAddress = QStringLiteral(ORBIVELLE_UPDATE_FEED_URL);
}
