#include "LocalHttpServer.h"
#include "support/RecordingMessages.h"
#include "support/ScopedLanguage.h"

#include "app/MainMenuBar.h"
#include "app/ShellSeams.h"
#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/UpdateTexts.h"
#include "update/WEventLog.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kFeed = QStringLiteral("https://www.vantorelle.example/Contents/Orbivelle/feed.xml");

QByteArray FeedWith(const QByteArray& version)
{
    return QByteArray("<releases><release><title>Orbivelle ") + version + "</title><version>" + version
        + "</version><displayVersion>" + version + "</displayVersion>"
        + "<link>https://www.vantorelle.example/release-" + version + ".html</link>"
        + "<signature>sig</signature></release></releases>";
}

// Every file under the test's home folders, to see that nothing is written.
QStringList FilesAtHome()
{
    QStringList files;
    QDirIterator it(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

class SparkleModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        module.Reset();
        module.FeedAddress = kFeed;
        module.CheckAtStart = false;
        ShellSeams::NetworkInterfaces = [this] {
            std::vector<ShellSeams::NetInterface> all{{"127.0.0.1", "", "", true, true}};
            if (connected)
                all.push_back({"192.0.2.2", "02:00:00:00:00:01", "255.255.255.0", true, false});
            return all;
        };
        ShellSeams::OpenUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        UpdateSeams::FetchFeed = [this](const QUrl& url, const FeedProgress&, const FeedDone& done) {
            fetched << url;
            if (answers)
                done(answer);
            else
                pending = done;
        };
        UpdateSeams::SystemLog = [this](const QString& line) { logged << line; };
        UpdateSeams::TlsAvailable = [] { return true; };
    }

    void TearDown() override
    {
        module.Reset();
        module.CheckAtStart = false;
        ShellSeams::Reset();
        UpdateSeams::Reset();
    }

    static void UseLanguage(int langage) { ScopedLanguage::Use(langage); }

    void Answer(const QByteArray& document) { answer = {FeedReply::Kind::Ok, document, {}}; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& box : messages.shown)
            texts << box.text;
        return texts;
    }

    ScopedLanguage language{0};
    SparkleModule& module = SparkleModule::instance();
    RecordingMessages messages;
    bool connected = true;
    bool answers = true;
    FeedReply answer{FeedReply::Kind::Ok, FeedWith("1.0.0"), {}};
    FeedDone pending;
    QList<QUrl> fetched;
    QList<QUrl> opened;
    QStringList logged;
};

TEST_F(SparkleModuleTest, AnUnusableAddressLeavesCheckingOffWithOneMessage)
{
    for (const char* address : {"http://www.vantorelle.example/feed.xml", "ftp://www.vantorelle.example/feed.xml",
                                "https://www.vantorelle .example/feed.xml", ""}) {
        module.Reset();
        messages.shown.clear();
        module.FeedAddress = address;
        module.InitSparkle();
        EXPECT_EQ(Texts(), QStringList{"Failed to initialize the updater"}) << address;
        EXPECT_FALSE(module.gSparkleOn);
        EXPECT_FALSE(module.Sparkle);
    }
    EXPECT_TRUE(fetched.isEmpty());
    // The command stays offered, and reports the failure when chosen.
    EXPECT_TRUE(MainMenuBar::instance().Item("MenuCheckUpdate")->isVisible());
}

// Asking whether https works loads the TLS library: only a check asks.
TEST_F(SparkleModuleTest, HttpsIsAskedForOnlyWhenACheckRuns)
{
    int asked = 0;
    UpdateSeams::TlsAvailable = [&asked] {
        ++asked;
        return false;
    };
    module.InitSparkle();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(module.gSparkleOn);
    EXPECT_TRUE(messages.shown.isEmpty());

    module.VerifieMiseAJour();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Texts(), (QStringList{updateTexts().StrWarningForUpdate, "Failed to initialize the updater"}));
    EXPECT_FALSE(module.gSparkleOn);
    EXPECT_FALSE(module.Sparkle);
    EXPECT_TRUE(fetched.isEmpty());

    // A check at start asks at once, and without https there is no updater.
    module.Reset();
    messages.shown.clear();
    module.CheckAtStart = true;
    module.InitSparkle();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Texts(), QStringList{"Failed to initialize the updater"});
    EXPECT_FALSE(module.Sparkle);
    EXPECT_TRUE(fetched.isEmpty());
}

TEST_F(SparkleModuleTest, WithoutCheckAtStartTheUpdaterWaitsSilently)
{
    module.InitSparkle();
    EXPECT_TRUE(module.gSparkleOn);
    ASSERT_TRUE(module.Sparkle);
    EXPECT_EQ(module.Sparkle->FeedUrl(), QUrl(kFeed));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(fetched.isEmpty());

    // Once per run.
    TSUUpdater* first = module.Sparkle;
    module.InitSparkle();
    EXPECT_EQ(module.Sparkle, first);
}

TEST_F(SparkleModuleTest, TheBuiltInAddressIsHttpsOnTheMakersSite)
{
    module.Reset();
    const QUrl address(module.FeedAddress);
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_TRUE(IsAllowedFeedUrl(address));
}

TEST_F(SparkleModuleTest, TheStartUpCheckShowsNoBoxWhenUpToDateOrWhenItFails)
{
    module.CheckAtStart = true;
    connected = false; // the start-up check does not look at the network
    module.InitSparkle();
    EXPECT_EQ(Texts(), QStringList{updateTexts().StrWarningForUpdate});
    EXPECT_EQ(fetched, QList<QUrl>{QUrl(kFeed)});
    EXPECT_EQ(logged, (QStringList{"didFinishLoadingAppcast", "updaterDidNotFindUpdate"}));

    messages.shown.clear();
    logged.clear();
    answer = {FeedReply::Kind::Failed, {}, "Host www.vantorelle.example not found"};
    module.Sparkle->checkForUpdateInformation();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(messages.questions.isEmpty());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].endsWith("Host www.vantorelle.example not found"));
}

TEST_F(SparkleModuleTest, TheStartUpCheckOffersANewerRelease)
{
    module.CheckAtStart = true;
    Answer(FeedWith("1.1.0"));
    messages.reply = [] { return radud().NoPressed; };
    module.InitSparkle();
    EXPECT_EQ(Texts(), QStringList{updateTexts().StrWarningForUpdate});
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0].text,
              "There is a newer version (1.1.0) of Orbivelle. Do you wish to obtain the update ?");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(logged, (QStringList{"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Orbivelle 1.1.0",
                                   "Version: 1.1.0", "DSA Signature: sig"}));
}

TEST_F(SparkleModuleTest, OfflineTheCommandOnlySaysSo)
{
    module.InitSparkle();
    connected = false;
    module.VerifieMiseAJour();
    EXPECT_EQ(Texts(), QStringList{"You are not connected to a network.\nYou cannot check for update..."});
    EXPECT_TRUE(fetched.isEmpty());
}

TEST_F(SparkleModuleTest, WhenOffTheCommandWarnsThenReportsTheFailure)
{
    module.FeedAddress = "http://www.vantorelle.example/feed.xml";
    module.InitSparkle();
    messages.shown.clear();
    module.VerifieMiseAJour();
    EXPECT_EQ(Texts(), (QStringList{updateTexts().StrWarningForUpdate, "Failed to initialize the updater"}));
    EXPECT_TRUE(fetched.isEmpty());
}

TEST_F(SparkleModuleTest, TheCommandSaysWhenTheProgramIsUpToDate)
{
    module.InitSparkle();
    for (const char* version : {"1.0.0", "0.9.0", "1.0"}) {
        messages.shown.clear();
        Answer(FeedWith(version));
        module.VerifieMiseAJour();
        EXPECT_EQ(Texts(), (QStringList{updateTexts().StrWarningForUpdate,
                                        "Your application Orbivelle is uptodate."}))
            << version;
        EXPECT_TRUE(messages.questions.isEmpty());
    }
}

TEST_F(SparkleModuleTest, YesOpensTheReleasePageAndNothingIsWritten)
{
    module.InitSparkle();
    Answer(FeedWith("2.0.10"));
    QStringList loggedWhenOpened;
    ShellSeams::OpenUrl = [&](const QUrl& url) {
        opened << url;
        loggedWhenOpened = logged;
        return true;
    };
    const QStringList before = FilesAtHome();
    module.VerifieMiseAJour();
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0].title, "Checking update");
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://www.vantorelle.example/release-2.0.10.html")});
    // The event that the update is taken comes, with its line, before the page opens.
    ASSERT_FALSE(loggedWhenOpened.isEmpty());
    EXPECT_EQ(loggedWhenOpened.last(), "willInstallUpdate");
    EXPECT_EQ(logged, loggedWhenOpened);
    EXPECT_EQ(FilesAtHome(), before);
}

TEST_F(SparkleModuleTest, NoLeavesTheUpdateUntakenAndUnlogged)
{
    module.InitSparkle();
    Answer(FeedWith("2.0.10"));
    messages.reply = [] { return radud().NoPressed; };
    module.VerifieMiseAJour();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(logged.contains("willInstallUpdate"));
}

// A feed's version cannot speak for the program: one short line, no
// line breaks, nothing that turns the program's own words around.
TEST_F(SparkleModuleTest, TheOfferedVersionIsOneShortLine)
{
    module.InitSparkle();
    const QByteArray hostile = "99.0\n\nSECURITY NOTICE: your licence expired.\xe2\x80\xa8\xe2\x80\xae"
        + QByteArray(5000, 'x');
    Answer("<releases><release><version>99.0</version><displayVersion>" + hostile
           + "</displayVersion><link>https://www.vantorelle.example/r.html</link></release></releases>");
    messages.reply = [] { return radud().NoPressed; };
    module.VerifieMiseAJour();
    ASSERT_EQ(messages.questions.size(), 1);
    const QString shown = "99.0  SECURITY NOTICE: your licence exp\u2026";
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(messages.questions[0].text,
              "There is a newer version (" + shown + ") of Orbivelle. Do you wish to obtain the update ?");
}

// Without a display version, or with one that would show nothing once
// cleaned, the question shows the version.
TEST_F(SparkleModuleTest, WithoutADisplayVersionTheQuestionShowsTheVersion)
{
    module.InitSparkle();
    messages.reply = [] { return radud().NoPressed; };
    const QByteArray displays[] = {
        "",
        "<displayVersion/>",
        "<displayVersion>\xe2\x80\x8b</displayVersion>",                         // a zero-width space
        "<displayVersion>" + QByteArray("\xe2\x81\xa6").repeated(200) + "</displayVersion>", // isolates
        "<displayVersion>" + QByteArray("\xcc\x81").repeated(300) + "</displayVersion>",      // accents alone
        "<displayVersion> \xe2\x80\xa8\t\xc2\xa0</displayVersion>",                    // blanks
    };
    for (const QByteArray& display : displays) {
        SCOPED_TRACE(display.left(40).toStdString());
        messages.questions.clear();
        Answer("<releases><release><version>1.3.0</version>" + display
               + "<link>https://www.vantorelle.example/r.html</link></release></releases>");
        module.VerifieMiseAJour();
        ASSERT_EQ(messages.questions.size(), 1);
        EXPECT_EQ(messages.questions[0].text,
                  "There is a newer version (1.3.0) of Orbivelle. Do you wish to obtain the update ?");
    }
}

// A release whose version itself is nothing visible is left out, and the
// log says so.
TEST_F(SparkleModuleTest, AReleaseWithNoVersionToShowIsLeftOutWithAReason)
{
    module.InitSparkle();
    Answer("<releases><release><version>\xe2\x80\x8b</version><displayVersion>\xe2\x80\x8b</displayVersion>"
           "<link>https://www.vantorelle.example/r</link></release></releases>");
    module.VerifieMiseAJour();
    EXPECT_TRUE(messages.questions.isEmpty());
    EXPECT_EQ(logged, (QStringList{"didFinishLoadingAppcast", "Release skipped: unusable version \"\"",
                                   "updaterDidNotFindUpdate"}));
}

TEST_F(SparkleModuleTest, AReleaseLeftOutLeavesOneLogLine)
{
    module.InitSparkle();
    Answer("<releases><release><version>2.0.0</version><link>ftp://www.vantorelle.example/r</link></release>"
           "<release><version>next</version><link>https://www.vantorelle.example/r</link></release>"
           "<release><version>2.1.0</version><link>https://reader:secret@www.vantorelle.example/r</link></release>"
           "<release><version>2.2.0</version><link>https://u:secret@[::1</link></release></releases>");
    module.VerifieMiseAJour();
    // No password from a link reaches the log, whether the link parses or not.
    EXPECT_EQ(logged, (QStringList{"didFinishLoadingAppcast",
                                   "Release 2.0.0 skipped: unusable link \"ftp://www.vantorelle.example/r\"",
                                   "Release skipped: unusable version \"next\"",
                                   "Release 2.1.0 skipped: unusable link \"https://www.vantorelle.example/r\"",
                                   "Release 2.2.0 skipped: unusable link \"https://[::1\"", "updaterDidNotFindUpdate"}));
}

// A document of thousands of unusable releases, well under the size cap:
// the first few are told and the rest counted in one line, so one check
// writes a handful of lines to the system log and the event-log window.
TEST_F(SparkleModuleTest, ThousandsOfReleasesLeftOutGiveAFewLogLines)
{
    module.InitSparkle();
    const QByteArray document = "<releases>" + QByteArray("<release/>").repeated(26000) + "</releases>";
    ASSERT_LT(document.size(), FeedFetcher::Limits().maxBytes);
    Answer(document);
    module.VerifieMiseAJour();
    QStringList expected{"didFinishLoadingAppcast"};
    for (int i = 0; i < 5; ++i)
        expected << "Release skipped: unusable version \"\"";
    expected << "25995 more releases skipped"
             << "updaterDidNotFindUpdate";
    EXPECT_EQ(logged, expected);
}

TEST_F(SparkleModuleTest, FailuresOfTheCommandAreShown)
{
    module.InitSparkle();
    const struct {
        FeedReply reply;
        QString shown;
    } cases[] = {
        {{FeedReply::Kind::NotFound, {}, "The description file:\n" + kFeed + " was not found."},
         "The description file:\n" + kFeed + " was not found."},
        {{FeedReply::Kind::Failed, {}, "server replied: Internal Server Error"},
         "server replied: Internal Server Error"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        answer = c.reply;
        module.VerifieMiseAJour();
        EXPECT_EQ(Texts(), (QStringList{updateTexts().StrWarningForUpdate, c.shown}));
    }
    messages.shown.clear();
    logged.clear();
    Answer("<releases><release>");
    module.VerifieMiseAJour();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].text.startsWith("The description file:\n" + kFeed + "\n"));
    EXPECT_FALSE(logged.contains("didFinishLoadingAppcast"));
}

TEST_F(SparkleModuleTest, InFrenchADescriptionThatCannotBeReadSaysWhyInFrench)
{
    UseLanguage(1);
    module.InitSparkle();
    const struct {
        QByteArray document;
        QString why;
    } cases[] = {
        {"<rss/>", "le document n'est pas une liste de versions (ligne 1)"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE releases []><releases/>",
         "une déclaration de type de document n'est pas acceptée (ligne 2)"},
        {"<releases><release>", "le document n'est pas un XML bien formé (ligne 1)"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        Answer(c.document);
        module.VerifieMiseAJour();
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(messages.shown[1].text, "Le fichier de description:\n" + kFeed + "\n" + c.why);
    }
}

TEST_F(SparkleModuleTest, OneCheckAtATime)
{
    module.InitSparkle();
    answers = false;
    module.VerifieMiseAJour();
    module.VerifieMiseAJour();
    EXPECT_EQ(fetched.size(), 1);
    EXPECT_EQ(messages.shown.size(), 1);

    pending(FeedReply{FeedReply::Kind::Ok, FeedWith("1.0.0"), {}});
    module.VerifieMiseAJour();
    EXPECT_EQ(fetched.size(), 2);
}

// The start-up check shows only a newer version; the user who chooses the
// command while it runs hears its outcome when it ends, whatever it is.
TEST_F(SparkleModuleTest, TheCommandDuringTheStartUpCheckShowsItsOutcome)
{
    const struct {
        FeedReply reply;
        QString shown;
    } cases[] = {
        {{FeedReply::Kind::Failed, {}, "127.0.0.1 did not answer in time."}, "127.0.0.1 did not answer in time."},
        {{FeedReply::Kind::Ok, FeedWith("1.0.0"), {}}, "Your application Orbivelle is uptodate."},
    };
    for (const auto& c : cases) {
        module.Reset();
        module.FeedAddress = kFeed;
        module.CheckAtStart = true;
        answers = false;
        messages.shown.clear();
        module.InitSparkle();
        module.VerifieMiseAJour();
        EXPECT_EQ(fetched.size(), 1);
        fetched.clear();
        ASSERT_TRUE(pending);
        pending(c.reply);
        pending = nullptr;
        EXPECT_EQ(Texts(), (QStringList{updateTexts().StrWarningForUpdate, c.shown}));
    }
    // The next start-up check is quiet again.
    messages.shown.clear();
    module.Sparkle->checkForUpdateInformation();
    pending(cases[0].reply);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Site, www, mirror: the whole road through the real fetcher.
TEST_F(SparkleModuleTest, AFeedBehindThreeRedirectsOffersItsRelease)
{
    LocalHttpServer server;
    server.answers["/feed.xml"] = {.body = FeedWith("1.2.0")};
    server.answers["/site.xml"] = {.status = 302, .headers = "Location: /www.xml\r\n"};
    server.answers["/www.xml"] = {.status = 302, .headers = "Location: /mirror.xml\r\n"};
    server.answers["/mirror.xml"] = {.status = 302, .headers = "Location: /feed.xml\r\n"};
    UpdateSeams::Reset();
    UpdateSeams::SystemLog = [this](const QString& line) { logged << line; };
    module.FeedAddress = server.Url("/site.xml").toString();
    module.InitSparkle();
    ASSERT_TRUE(module.gSparkleOn);
    messages.reply = [] { return radud().NoPressed; };

    QSignalSpy finished(module.Sparkle.data(), &TSUUpdater::checkFinished);
    module.VerifieMiseAJour();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(messages.questions.size(), 1) << Texts().join(" | ").toStdString();
    EXPECT_EQ(messages.questions[0].text,
              "There is a newer version (1.2.0) of Orbivelle. Do you wish to obtain the update ?");
    EXPECT_EQ(server.requested, (QStringList{"/site.xml", "/www.xml", "/mirror.xml", "/feed.xml"}));
}

TEST_F(SparkleModuleTest, TheLanguageSetsTheMenuItemAndTheHiddenWindows)
{
    MainMenuBar& bar = MainMenuBar::instance();
    UseLanguage(1);
    EXPECT_EQ(bar.Item("MenuCheckUpdate")->text(), "Vérifier les mises à jour");
    EXPECT_EQ(UpdateDlg::instance().windowTitle(), "Vérification des mises à jour");
    EXPECT_EQ(WEventLog::instance().windowTitle(), "Registre des événements");
    EXPECT_TRUE(UpdateDlg::instance().isHidden());
    EXPECT_TRUE(WEventLog::instance().isHidden());
    UseLanguage(2);
    EXPECT_EQ(bar.Item("MenuCheckUpdate")->text(), "Nach Updates suchen");
    UseLanguage(5);
    EXPECT_EQ(bar.Item("MenuCheckUpdate")->text(), "Nach Updates suchen");
    EXPECT_EQ(WEventLog::instance().windowTitle(), "Bericht der Ereignisse");
}

// The whole road in French, through the real fetcher and a local server.
TEST_F(SparkleModuleTest, InFrenchANewerReleaseFromALocalServerIsOffered)
{
    LocalHttpServer server;
    server.answers["/feed.xml"] = {.body = FeedWith("1.2.0")};
    UpdateSeams::Reset();
    UpdateSeams::SystemLog = [this](const QString& line) { logged << line; };
    UseLanguage(1);
    module.FeedAddress = server.Url("/feed.xml").toString();
    module.InitSparkle();
    ASSERT_TRUE(module.gSparkleOn);

    QSignalSpy finished(module.Sparkle.data(), &TSUUpdater::checkFinished);
    module.VerifieMiseAJour();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(Texts(), QStringList{"Si la liaison web vous parait bloquée, durant la vérification des "
                                   "mises à jour, cliquez sur le menu Orbivelle"});
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0].title, "Vérification des mises à jour");
    EXPECT_EQ(messages.questions[0].text,
              "Il existe une version plus récente (1.2.0) de Orbivelle. Voulez-vous obtenir la mise à jour ?");
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://www.vantorelle.example/release-1.2.0.html")});
    EXPECT_EQ(server.requested, QStringList{"/feed.xml"});
}

} // namespace
