/*
 * Drives the about box through the AboutDlg singleton. SetUp fixes the language, application
 * version and stored IP address, and routes ShellSeams::OpenUrl into the opened list so link
 * presses are recorded rather than launching anything. Box fetches the one window and calls Init,
 * which fills the texts, shows or hides the site lines and lays out the widgets; the tests then
 * read labels, positions and colours. TearDown restores the seams, the visibility flags, the
 * version and the language, because the dialog and App are singletons shared by every test in the
 * program.
 */
#include "app/App.h"
#include "app/ShellSeams.h"
#include "i18n/RadudBasic.h"
#include "settings/AboutDlg.h"
#include "settings/AboutWindow.h"
#include "settings/LinkLabel.h"
#include "support/DialogWindowTests.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Language 0 gives the English texts that the assertions compare against.
        RadudBasic::instance().Langage = 0;
        RadudBasic::instance().SetLangage();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        App::instance().IPAdress = QStringLiteral("192.168.1.7");
        // The lambda captures this, so the seam must be reset in TearDown before the fixture is
        // destroyed.
        ShellSeams::OpenUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        // Both flags live on the singleton, so they are set here and again in TearDown, keeping
        // any test from seeing values another one left.
        AboutDlg::instance().STURLVisible = true;
        AboutDlg::instance().STUpdateVisible = true;
    }

    void TearDown() override
    {
        ShellSeams::Reset();
        AboutDlg::instance().STURLVisible = true;
        AboutDlg::instance().STUpdateVisible = true;
        QCoreApplication::setApplicationVersion(QString());
        RadudBasic::instance().Langage = 0;
        RadudBasic::instance().SetLangage();
    }

    // Window returns the same window each time, and Init runs on every fetch, as a showing would,
    // so texts and layout follow the current settings.
    static AboutWindow& Box()
    {
        AboutWindow& box = AboutDlg::instance().Window();
        box.Init();
        return box;
    }

    QList<QUrl> opened;
};

} // namespace

TEST_F(AboutBoxTest, OneHiddenWindowMadeOnFirstUse)
{
    AboutWindow& first = AboutDlg::instance().Window();
    // A second call returns the same object, which is created once and stays hidden until shown.
    EXPECT_EQ(&first, &AboutDlg::instance().Window());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.objectName(), "AboutDlg");
}

TEST_F(AboutBoxTest, LinesInTheCurrentLanguage)
{
    AboutWindow& box = Box();
    const InterfaceTexts& texts = RadudBasic::instance().texts();
    EXPECT_EQ(box.windowTitle(), "About Orbivelle...");
    EXPECT_EQ(box.windowTitle(), texts.AideApropos);
    EXPECT_EQ(box.STVersion()->text(),
              QStringLiteral("Version 1.0.0 (Build %1)").arg(ORBIVELLE_BUILD_NUMBER));
    EXPECT_EQ(box.STLocalIP()->text(), "Local IP adress:192.168.1.7");
    EXPECT_EQ(box.STUpdate()->text(), "For updates, visit the site:");
    EXPECT_EQ(box.STURL()->text(), "Vantorelle");
    EXPECT_EQ(box.STCopyright()->text(), texts.STCopyrightText);
    EXPECT_EQ(box.EFAbout()->toPlainText(), texts.AboutStr);
    EXPECT_EQ(box.STemailTo()->text(), "Suggestions and comments, write to:");
    EXPECT_EQ(box.STmailName()->text(), texts.AboutDlg_STmailName);
    EXPECT_FALSE(box.STSystemName()->text().isEmpty());
    EXPECT_FALSE(box.STSystem()->text().isEmpty());
    // Both link labels show plain text in pure blue with a pointing-hand cursor.
    for (const QLabel* label : {static_cast<const QLabel*>(box.STURL()), static_cast<const QLabel*>(box.STmailName())}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(box.EFAbout()->palette().color(QPalette::Base), QColor(203, 252, 234));
    // The description stays editable; the next Init restores its text, as a later test shows.
    EXPECT_FALSE(box.EFAbout()->isReadOnly());
    EXPECT_TRUE(box.PBOk()->isDefault());
}

TEST_F(AboutBoxTest, LowerPartChainedFromTheSiteLine)
{
    AboutWindow& box = Box();
    // Positions are absolute pixels: the site line is at 357, then steps of 20, 18, 25 and 25 lead
    // down to the system name at 445, and OK sits 32 lower at 477.
    EXPECT_EQ(box.size(), QSize(342, 517));
    EXPECT_EQ(box.STURL()->y(), 357);
    EXPECT_EQ(box.STemailTo()->y(), 377);
    EXPECT_EQ(box.STmailName()->y(), 395);
    EXPECT_EQ(box.STSystem()->y(), 420);
    EXPECT_EQ(box.STSystemName()->y(), 445);
    EXPECT_EQ(box.PBOk()->geometry(), QRect(131, 477, 80, 20));
    // A second layout changes nothing.
    box.Init();
    EXPECT_EQ(box.size(), QSize(342, 517));
    EXPECT_EQ(box.PBOk()->y(), 477);
}

TEST_F(AboutBoxTest, OfflineHidesTheSiteLinesAndKeepsThePlaces)
{
    // With no interfaces, GetNetworkInterface records no address, so Init hides the two site lines
    // and the IP shows question marks, while the mail lines and the window size stay unchanged.
    ShellSeams::NetworkInterfaces = [] { return std::vector<ShellSeams::NetInterface>{}; };
    App::instance().GetNetworkInterface();
    AboutWindow& box = Box();
    EXPECT_TRUE(box.STURL()->isHidden());
    EXPECT_TRUE(box.STUpdate()->isHidden());
    EXPECT_FALSE(box.STemailTo()->isHidden());
    EXPECT_FALSE(box.STmailName()->isHidden());
    EXPECT_EQ(box.STLocalIP()->text(), "Local IP adress:???.???.???.???");
    EXPECT_EQ(box.STemailTo()->y(), 377);
    EXPECT_EQ(box.STmailName()->y(), 395);
    EXPECT_EQ(box.size(), QSize(342, 517));

    // One interface that is up and has an address brings the site lines back on the next Init; box
    // is still the same singleton window, so Box's return value is not needed.
    ShellSeams::NetworkInterfaces = [] {
        ShellSeams::NetInterface itf;
        itf.IPv4 = QStringLiteral("10.1.2.3");
        itf.Up = true;
        return std::vector<ShellSeams::NetInterface>{itf};
    };
    App::instance().GetNetworkInterface();
    Box();
    EXPECT_FALSE(box.STURL()->isHidden());
    EXPECT_FALSE(box.STUpdate()->isHidden());
    EXPECT_EQ(box.STLocalIP()->text(), "Local IP adress:10.1.2.3");
}

TEST_F(AboutBoxTest, APressOnALinkOpensItsAddressOnce)
{
    AboutWindow& box = Box();
    // A press followed by a release records one address, so the link opens on only one of the two
    // events.
    QTest::mousePress(box.STURL(), Qt::LeftButton);
    QTest::mouseRelease(box.STURL(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(RadudBasic::instance().texts().VantorelleSiteURL));
    EXPECT_EQ(opened[0].scheme(), "https");

    // A press alone is enough to open the mail address.
    QTest::mousePress(box.STmailName(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl(RadudBasic::instance().texts().VantorelleSiteMail));
    EXPECT_EQ(opened[1].scheme(), "mailto");

    // The system name is not a link, and a right-button press on a link opens nothing, so the
    // count stays at 2.
    QTest::mousePress(box.STSystemName(), Qt::LeftButton);
    QTest::mousePress(box.STURL(), Qt::RightButton);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(AboutBoxTest, TypedDescriptionReplacedAtTheNextShowing)
{
    AboutWindow& box = Box();
    box.EFAbout()->setPlainText(QStringLiteral("my notes"));
    box.Init();
    EXPECT_EQ(box.EFAbout()->toPlainText(), RadudBasic::instance().texts().AboutStr);
}

TEST_F(AboutBoxTest, ShowModalGoesToTheHookWhenOneIsSet)
{
    int calls = 0;
    // ShowModal hands the dialog to the hook, which counts calls; the hook is cleared right after
    // so later tests call ShowModal without it.
    AboutDlg::ShowModalHook = [&](AboutDlg&) { ++calls; };
    AboutDlg::instance().ShowModal();
    AboutDlg::ShowModalHook = nullptr;
    EXPECT_EQ(calls, 1);
}

namespace {

// The about box as one of the dialog windows of the shared tests: a showing
// is its Init, which sets the texts that wait for it.
class AboutBoxWindow : public AboutBoxTest {
public:
    static constexpr const char* kName = "About";
    static constexpr int kLanguage = 2;

    // Opening fetches the window and runs Init, which is how a showing sets the texts.
    void Open() { Box(); }
    QWidget& Window() { return AboutDlg::instance().Window(); }

    std::vector<LanguageText> Texts()
    {
        // Each getter keeps a pointer to the one window, so it reads the text current at the
        // moment it is called.
        AboutWindow* box = &AboutDlg::instance().Window();
        return {
            {"mail line", [box] { return box->STemailTo()->text(); },
             "Anregungen und Anmerkungen schreiben Sie bitte an:"},
            {"title", [box] { return box->windowTitle(); }, QString::fromUtf8("Über Orbivelle..."),
             "About Orbivelle..."},
            {"local address caption", [box] {
                 // Keeps the caption up to and including the colon and drops the address after it;
                 // with no colon, indexOf gives -1 and left(0) returns an empty string.
                 const QString line = box->STLocalIP()->text();
                 return line.left(line.indexOf(':') + 1);
             }, "lokale IP-Adresse:", "Local IP adress:"},
            {"description's empty line", [box] {
                 // Only whether the description contains an empty line is compared, not its whole
                 // text.
                 return box->EFAbout()->toPlainText().contains("\n\n") ? "there" : "none";
             }, "there", "none"},
        };
    }
    std::vector<LanguageText> NewWindowTexts() { return {}; }
};

// Registers the about box with the shared DialogLanguage typed tests under the Settings prefix,
// with names given by DialogWindowName.
INSTANTIATE_TYPED_TEST_SUITE_P(Settings, DialogLanguage, AboutBoxWindow, DialogWindowName);

} // namespace
