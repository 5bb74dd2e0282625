/*
 * Tests the help command, the help document lookup, the network information for the About dialog
 * and the page set-up. HelpTest copies the built help documents into a temporary folder and points
 * ShellSeams::HelpFolders there, so DoHelp and App::HelpDocumentPath search only that folder. The
 * same English name also sits above it and below it as decoys. The shell fixture records the URLs
 * asked to be opened and the messages shown, and its openSucceeds flag makes opening fail. The
 * remaining tests replace ShellSeams::NetworkInterfaces and ShellSeams::PageSetupDialog with
 * lambdas giving fixed answers.
 */
#include "ShellFixture.h"
#include "support/TestFiles.h"

#include "settings/AboutDlg.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A help folder of the test's own, holding copies of the built help
// documents, inside a parent that holds one more document: a name that
// climbs out of the help folder would find it.
class HelpTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Every path below lives in this directory, so a failed creation stops the test here.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(helpFolder()));
        for (const char* language : {"English", "French", "German"}) {
            const QString name = QStringLiteral("MacHelpOrbivelle%1.html").arg(language);
            ASSERT_TRUE(QFile::copy(QStringLiteral(ORBIVELLE_BUILD_DATA_DIR "/help/") + name,
                                    helpFolder() + '/' + name))
                << name.toStdString();
        }
        // One decoy is in the parent and one is in inner, both with the English document's name; a
        // lookup that left the help folder would find one of them.
        WriteRawFile(root.filePath("MacHelpOrbivelleEnglish.html"), "outside the help folder");
        ASSERT_TRUE(QDir().mkpath(helpFolder() + "/inner"));
        WriteRawFile(helpFolder() + "/inner/MacHelpOrbivelleEnglish.html", "below the help folder");
        // The seam is set only once every file is in place.
        ShellSeams::HelpFolders = [this] { return QStringList{helpFolder()}; };
    }

    QString helpFolder() const { return root.filePath("help"); }

    QTemporaryDir root;
};

} // namespace

TEST_F(HelpTest, HelpOpensTheInstalledDocumentOfTheLanguage)
{
    RadudBasic::instance().Langage = 1;
    RadudBasic::instance().SetLangage();
    App::instance().DoHelp();
    ASSERT_EQ(urls.size(), 1);
    // A local file URL inside the test's folder shows the French copy was found there.
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(helpFolder() + "/MacHelpOrbivelleFrench.html"));
    EXPECT_TRUE(Messages().isEmpty());
}

// The message joins the language's texts with the document's name: each
// language reads as a sentence, German with the space the others have.
TEST_F(HelpTest, HelpWithoutItsDocumentShowsTheMessageThenOpensTheWebCopy)
{
    struct Case {
        int language;
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {0, "MacHelpOrbivelleEnglish.html",
         "Unable to find file MacHelpOrbivelleEnglish.html.\nTry to locate the file on the web."},
        {1, "MacHelpOrbivelleFrench.html",
         "Impossible de trouver le fichier MacHelpOrbivelleFrench.html.\n"
         "Essai pour localiser le fichier sur le web."},
        {2, "MacHelpOrbivelleGerman.html",
         "Datei nicht gefunden MacHelpOrbivelleGerman.html.\nVersuch, um die Datei auf dem Web."},
    };
    for (const Case& c : cases) {
        RadudBasic::instance().Langage = c.language;
        RadudBasic::instance().SetLangage();
        // Each pass removes its own language's document, so only that lookup fails.
        ASSERT_TRUE(QFile::remove(helpFolder() + '/' + c.document)) << c.document;
        recorder.shown.clear();
        urls.clear();
        App::instance().DoHelp();

        ASSERT_EQ(Messages().size(), 1) << c.language;
        EXPECT_EQ(Messages()[0], QString::fromUtf8(c.message));
        ASSERT_EQ(urls.size(), 1) << c.language;
        // The web address is the current language's URLHelpFileName text, not a local file.
        EXPECT_EQ(urls[0], QUrl(RadudBasic::instance().texts().URLHelpFileName));
        EXPECT_FALSE(urls[0].isLocalFile());
    }
}

TEST_F(HelpTest, HelpThatTheSystemCannotOpenIsNamedAndNotSentToTheWeb)
{
    // No viewer or browser: the file is there, it only could not be opened.
    openSucceeds = false;
    const struct {
        int langage;
        const char* document;
        const char* text;
    } rows[] = {
        {0, "MacHelpOrbivelleEnglish.html", "Unable to open the help file "},
        {1, "MacHelpOrbivelleFrench.html", "Impossible d'ouvrir le fichier d'aide "},
        {2, "MacHelpOrbivelleGerman.html", "Die Hilfedatei kann nicht geöffnet werden: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.document);
        RadudBasic::instance().Langage = row.langage;
        RadudBasic::instance().SetLangage();
        urls.clear();
        // Messages are not cleared in this loop, so the count taken here isolates the one new
        // message.
        const int before = Messages().size();
        App::instance().DoHelp();
        // The message shows the path with native separators, while the URL is built from the path
        // as it stands.
        const QString path = QDir::toNativeSeparators(helpFolder() + '/' + row.document);
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().last(), QString::fromUtf8(row.text) + path + '.');
        ASSERT_EQ(urls.size(), 1);
        // The file is still opened locally and is not replaced by the web copy.
        EXPECT_EQ(urls[0], QUrl::fromLocalFile(helpFolder() + '/' + row.document));
    }
    // Back to English for the tests that follow.
    RadudBasic::instance().Langage = 0;
    RadudBasic::instance().SetLangage();
}

TEST_F(HelpTest, DocumentNamesNeverLeaveTheHelpFolder)
{
    // Each name reaches an existing document, but not one of the folder's own.
    for (const char* name : {"../MacHelpOrbivelleEnglish.pdf", "inner/MacHelpOrbivelleEnglish.pdf",
                             "./../MacHelpOrbivelleEnglish.pdf"})
        EXPECT_TRUE(App::HelpDocumentPath(QString::fromLatin1(name)).isEmpty()) << name;
    // A language without a document gives an empty path.
    EXPECT_TRUE(App::HelpDocumentPath("MacHelpOrbivelleKlingon.pdf").isEmpty());
    // A .pdf name resolves to the .html document with the same base name in the help folder.
    EXPECT_EQ(App::HelpDocumentPath("MacHelpOrbivelleEnglish.pdf"),
              helpFolder() + "/MacHelpOrbivelleEnglish.html");
}

// Runs with no fixture, so the documents must be found wherever the program normally looks.
TEST(Help, TheBuildInstallsADocumentForEachLanguage)
{
    for (const char* language : {"English", "French", "German"})
        EXPECT_FALSE(App::HelpDocumentPath(QStringLiteral("MacHelpOrbivelle%1.pdf").arg(language)).isEmpty())
            << language;
}

namespace {

// The MAC is "MAC-" plus the address, so each result names the interface that supplied it.
ShellSeams::NetInterface Itf(const char* ip, bool up, bool loopback)
{
    ShellSeams::NetInterface n;
    n.IPv4 = QString::fromLatin1(ip);
    n.MAC = QStringLiteral("MAC-") + n.IPv4;
    n.Mask = QStringLiteral("255.255.255.0");
    n.Up = up;
    n.Loopback = loopback;
    return n;
}

} // namespace

TEST_F(ShellTest, NetworkInformationFromTheFirstUpNonLoopbackInterface)
{
    ShellSeams::NetworkInterfaces = [] {
        return std::vector<ShellSeams::NetInterface>{Itf("127.0.0.1", true, true),
            Itf("0.0.0.0", true, false), Itf("10.0.0.5", false, false),
            Itf("192.168.1.7", true, false), Itf("192.168.1.8", true, false)};
    };
    App& app = App::instance();
    app.GetNetworkInterface();
    EXPECT_EQ(app.IPAdress, "192.168.1.7");
    EXPECT_EQ(app.MACAdress, "MAC-192.168.1.7");
    EXPECT_EQ(app.SubnetMask, "255.255.255.0");
    // A usable interface makes the About dialog's URL and update items visible.
    EXPECT_TRUE(AboutDlg::instance().STURLVisible);
    EXPECT_TRUE(AboutDlg::instance().STUpdateVisible);
}

TEST_F(ShellTest, NetworkPlaceholdersWithoutAConnectedInterface)
{
    ShellSeams::NetworkInterfaces = [] {
        // With only loopback, no interface qualifies, so placeholders are shown and both About
        // items are hidden.
        return std::vector<ShellSeams::NetInterface>{Itf("127.0.0.1", true, true)};
    };
    App& app = App::instance();
    app.GetNetworkInterface();
    EXPECT_EQ(app.IPAdress, "???.???.???.???");
    EXPECT_EQ(app.MACAdress, "XX:XX:XX:XX:XX:XX");
    EXPECT_EQ(app.SubnetMask, "XXX.XXX.XXX.0");
    EXPECT_FALSE(AboutDlg::instance().STURLVisible);
    EXPECT_FALSE(AboutDlg::instance().STUpdateVisible);
}

TEST_F(ShellTest, PageSetUpOrientationByAnswer)
{
    App& app = App::instance();
    const struct {
        int before;
        bool confirm;
        QPageLayout::Orientation chosen;
        int after;
    } cases[] = {
        // Cancel keeps the orientation, in the set-up too, whatever was
        // chosen in the dialog before cancelling.
        {1, false, QPageLayout::Portrait, 1},
        {1, false, QPageLayout::Landscape, 1},
        {2, false, QPageLayout::Portrait, 2},
        {1, true, QPageLayout::Landscape, 2},
        {2, true, QPageLayout::Portrait, 1},
    };
    for (const auto& c : cases) {
        // 1 is portrait and 2 is landscape, as the check below maps them.
        app.Orientation = c.before;
        app.DefaultPrinter();
        // The stub sets the dialog's orientation on the printer and answers with confirm.
        ShellSeams::PageSetupDialog = [&](QPrinter& printer) {
            printer.setPageOrientation(c.chosen);
            return c.confirm;
        };
        app.PrinterSetUp();
        // Orientation changes only on a confirmed dialog; a cancel also puts the printer back to
        // the stored value.
        EXPECT_EQ(app.Orientation, c.after);
        EXPECT_EQ(app.PtrSp()->pageLayout().orientation(),
                  c.after == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

TEST_F(ShellTest, PageSetUpOpensOnTheStoredOrientationWithTheSamePrinter)
{
    App& app = App::instance();
    app.Orientation = 2;
    app.DefaultPrinter();
    QPrinter* first = app.PtrSp();
    QPageLayout::Orientation seen = QPageLayout::Portrait;
    QPrinter* shown = nullptr;
    ShellSeams::PageSetupDialog = [&](QPrinter& printer) {
        seen = printer.pageLayout().orientation();
        shown = &printer;
        return true;
    };
    app.PrinterSetUp();
    EXPECT_EQ(seen, QPageLayout::Landscape);
    // The dialog is handed the very printer DefaultPrinter prepared.
    EXPECT_EQ(shown, first);
}
