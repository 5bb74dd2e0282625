/*
 * Runs one update check at a time against the feed address. Start hands the fetch to
 * UpdateSeams::FetchFeed, and its reply comes back to Finish, which reports it and only then
 * clears the running flag and emits checkFinished. Report turns a failed fetch or an unparsable
 * description into a logged error, shown only to an interactive check. Otherwise it logs the
 * loading event and the skipped releases, then either offers the newer release in a question box
 * or records that none was found.
 */
#include "update/TSUUpdater.h"

#include "app/ShellSeams.h"
#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"
#include "update/NetworkText.h"
#include "update/UpdateGlobals.h"
#include "update/UpdateTexts.h"
#include "update/WEventLog.h"

#include <QPointer>

namespace {

const QString kProductName = QStringLiteral("Orbivelle");

} // namespace

TSUUpdater::TSUUpdater(const QUrl& feed, QObject* parent)
    : QObject(parent)
    , m_feed(feed)
{
    setObjectName(QStringLiteral("TSUUpdater"));
}

bool TSUUpdater::checkForUpdates()
{
    return Start(true);
}

bool TSUUpdater::checkForUpdateInformation()
{
    return Start(false);
}

bool TSUUpdater::Start(bool interactive)
{
    if (m_checking) {
        // Whoever asks while a check runs hears that check's outcome.
        m_interactive = m_interactive || interactive;
        return false;
    }
    m_checking = true;
    m_interactive = interactive;
    // The reply may arrive after the updater is deleted, which CheckUpdate and Reset do; the
    // guarded pointer turns such a reply into nothing.
    QPointer<TSUUpdater> self(this);
    UpdateSeams::FetchFeed(m_feed, {}, [self](const FeedReply& reply) {
        if (self)
            self->Finish(reply);
    });
    return true;
}

void TSUUpdater::Finish(const FeedReply& reply)
{
    // Report reads the flag before it is cleared, so a request that Start merged in while the
    // fetch ran still sees every outcome. Clearing before the signal lets a slot start a new
    // check.
    Report(reply, m_interactive);
    m_checking = false;
    m_interactive = false;
    emit checkFinished();
}

void TSUUpdater::Report(const FeedReply& reply, bool interactive)
{
    const UpdateTexts& texts = updateTexts();
    if (reply.kind != FeedReply::Kind::Ok) {
        Failed(reply.errorText, interactive);
        return;
    }
    QString error;
    const std::optional<UpdateFeed> feed = UpdateFeed::Parse(reply.body, &error);
    if (!feed) {
        Failed(texts.StrDescriptionFile + u'\n' + ShownAddress(m_feed) + u'\n' + error, interactive);
        return;
    }
    Event_didFinishLoadingAppcast(*feed);
    for (const QString& line : feed->skipped)
        log(line);
    // The feed keeps only some skipped lines: with skippedCount 12 and 10 lines kept, the ten are
    // logged, then "2 more releases skipped".
    if (const qsizetype untold = feed->skippedCount - feed->skipped.size(); untold > 0)
        log(QStringLiteral("%1 more releases skipped").arg(untold));
    if (const std::optional<FeedRelease> newer = feed->BestNewerThan(CurrentProgramVersion())) {
        Event_didFindValidUpdate(*newer);
        OfferRelease(*newer);
        return;
    }
    Event_updaterDidNotFindUpdate();
    if (interactive)
        userMessages().message(texts.StrYourApp + kProductName + texts.StrUptoDate);
}

void TSUUpdater::Failed(const QString& text, bool interactive)
{
    log(QStringLiteral("updaterDidFailToCheck: ") + text);
    if (interactive)
        userMessages().message(text);
}

void TSUUpdater::OfferRelease(const FeedRelease& release)
{
    const UpdateTexts& texts = updateTexts();
    const int answer = userMessages().question(
        texts.UpdateDlg_Title,
        NewerVersionQuestion(texts, OneShortLine(release.displayVersion, kMaxVersionLength)));
    // Getting the update means reading its page; the browser does the rest
    // under the user's eyes.
    if (answer == radud().YesPressed && IsAllowedPageUrl(release.link)) {
        // Reached only with a Yes answer and an https page with no user part; otherwise nothing is
        // opened and no install event is logged.
        Event_willInstallUpdate(release);
        ShellSeams::OpenUrl(release.link);
    }
}

void TSUUpdater::Event_didFindValidUpdate(const FeedRelease& item)
{
    log(QStringLiteral("didFindValidUpdate"));
    log(QStringLiteral("Title: ") + item.title);
    log(QStringLiteral("Version: ") + item.displayVersion);
    log(QStringLiteral("DSA Signature: ") + item.signature);
}

void TSUUpdater::Event_didFinishLoadingAppcast(const UpdateFeed&)
{
    log(QStringLiteral("didFinishLoadingAppcast"));
}

void TSUUpdater::Event_updaterDidNotFindUpdate()
{
    log(QStringLiteral("updaterDidNotFindUpdate"));
}

void TSUUpdater::Event_willInstallUpdate(const FeedRelease&)
{
    log(QStringLiteral("willInstallUpdate"));
}

void TSUUpdater::CheckVersion()
{
    UpdateGlobals::CheckClassVersion(QStringLiteral("TSUUpdater version: ("), QStringLiteral("2.0.0"),
                                     QStringLiteral("2.0.0"));
}

void TSUUpdater::log(const QString& line)
{
    UpdaterLog(line);
}
