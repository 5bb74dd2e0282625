#include "ShellFixture.h"

#include "settings/AboutDlg.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>

TEST_F(ShellTest, HelpOpensTheInstalledDocumentOfTheLanguage)
{
    RadudBasic::instance().Langage = 1;
    RadudBasic::instance().SetLangage();
    App::instance().DoHelp();
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls[0].isLocalFile());
    EXPECT_TRUE(urls[0].toLocalFile().endsWith("/help/MacHelpOrbivelleFrench.html"));
    EXPECT_TRUE(QFile::exists(urls[0].toLocalFile()));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ShellTest, HelpWithoutItsDocumentShowsTheMessageThenOpensTheWebCopy)
{
    const QString installed = QStringLiteral(ORBIVELLE_BUILD_DATA_DIR "/help/MacHelpOrbivelleEnglish.html");
    const QString aside = installed + ".aside";
    ASSERT_TRUE(QFile::rename(installed, aside));
    App::instance().DoHelp();
    QFile::rename(aside, installed);

    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], QStringLiteral("Unable to find file MacHelpOrbivelleEnglish.html.\n"
                                          "Try to locate the file on the web."));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0], QUrl(RadudBasic::instance().texts().URLHelpFileName));
    EXPECT_FALSE(urls[0].isLocalFile());
}

TEST_F(ShellTest, HelpThatTheSystemCannotOpenFallsBackToTheWeb)
{
    openSucceeds = false;
    App::instance().DoHelp();
    EXPECT_EQ(Messages().size(), 1);
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[1], QUrl(RadudBasic::instance().texts().URLHelpFileName));
}

TEST(Help, DocumentNamesNeverLeaveTheHelpFolder)
{
    EXPECT_TRUE(App::HelpDocumentPath("../MacHelpOrbivelleEnglish.pdf").isEmpty());
    EXPECT_TRUE(App::HelpDocumentPath("MacHelpOrbivelleKlingon.pdf").isEmpty());
}

namespace {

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
    EXPECT_TRUE(AboutDlg::instance().STURLVisible);
    EXPECT_TRUE(AboutDlg::instance().STUpdateVisible);
}

TEST_F(ShellTest, NetworkPlaceholdersWithoutAConnectedInterface)
{
    ShellSeams::NetworkInterfaces = [] {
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
        {1, false, QPageLayout::Portrait, 2},
        {2, false, QPageLayout::Portrait, 2},
        {1, true, QPageLayout::Landscape, 2},
        {2, true, QPageLayout::Portrait, 1},
    };
    for (const auto& c : cases) {
        app.Orientation = c.before;
        ShellSeams::PageSetupDialog = [&](QPrinter& printer) {
            printer.setPageOrientation(c.chosen);
            return c.confirm;
        };
        app.PrinterSetUp();
        EXPECT_EQ(app.Orientation, c.after);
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
    EXPECT_EQ(shown, first);
}
