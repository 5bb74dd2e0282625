/*
 * Tests the updater's version-number helpers: GetUpdateVersion, which turns an a.b.c text into one
 * weighted integer; CheckClassVersion and the classes' own CheckVersion calls; and
 * UpdateDlg::IsVersionLessThan. RecordingMessages collects the messages the code shows, so each
 * test can count and read them. IsVersionLessThan reports a malformed text only while the
 * singleton dialog's MsgAlreadyPublished flag is false, so the fixture clears that flag around
 * every test.
 */
#include "support/RecordingMessages.h"
#include "support/ScopedLanguage.h"

#include "i18n/RadudBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/UpdateGlobals.h"
#include "update/WEventLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using UpdateGlobals::GetUpdateVersion;

class VersionNumbersTest : public ::testing::Test {
protected:
    // The dialog is a singleton shared by every test; without this reset, a warning shown in one
    // test would silence the next one.
    void SetUp() override { UpdateDlg::instance().MsgAlreadyPublished = false; }
    void TearDown() override { UpdateDlg::instance().MsgAlreadyPublished = false; }

    // Each test reads its texts in English unless it says otherwise.
    ScopedLanguage language{0};
    RecordingMessages messages;
};

// The weights are 100, 10 and 1: 2.0.3 gives 200 + 0 + 3 = 203, and 1.2.30 gives 100 + 20 + 30 =
// 150. Results beyond the int32 range are clamped to its ends.
TEST_F(VersionNumbersTest, GetUpdateVersionWeighsTheThreeFields)
{
    const struct {
        const char* text;
        std::int32_t number;
    } cases[] = {
        {"2.0.0", 200}, {"2.0.3", 203}, {"0.0.15", 15},
        {"1.10.0", 200}, // the weights let a two-digit field run over
        {"1.2.30", 150},
        {"99999999999.0.0", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999.0.0", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetUpdateVersion(QString::fromLatin1(c.text)), c.number) << c.text;
    // Well-formed texts show nothing, even when their value is clamped.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VersionNumbersTest, GetUpdateVersionOfAnotherShapeSaysSoAndGivesZero)
{
    // Anything other than three fields, including the empty text, yields 0 and shows one message
    // per call.
    EXPECT_EQ(GetUpdateVersion("2.0"), 0);
    EXPECT_EQ(GetUpdateVersion("2.0.0.1"), 0);
    EXPECT_EQ(GetUpdateVersion(""), 0);
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown[0].text, "This version string: 2.0 is not correctly formated");
    EXPECT_EQ(messages.shown[2].text, "This version string:  is not correctly formated");
    // The format message is shown without a title.
    EXPECT_TRUE(messages.shown[2].title.isEmpty());
}

TEST_F(VersionNumbersTest, SelfChecksOfTheThreeClassesAreSilent)
{
    TSUUpdater updater(QUrl("https://www.vantorelle.example/feed.xml"));
    // Each class checks its own version against the current one, and a match shows nothing.
    updater.CheckVersion();
    UpdateDlg::instance().CheckVersion();
    WEventLog::instance().CheckVersion();
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VersionNumbersTest, AnOlderClassVersionIsReported)
{
    UpdateGlobals::CheckClassVersion("X version: (", "1.9.9", "2.0.0");
    ASSERT_EQ(messages.shown.size(), 1);
    // The prefix argument is followed directly by the older version, then by the current one in
    // brackets.
    EXPECT_EQ(messages.shown[0].text, "Warning !\nX version: (1.9.9) is not current version: (2.0.0).");
}

TEST_F(VersionNumbersTest, IsVersionLessThanComparesFieldsAsNumbers)
{
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"1.9.0", "1.10.0", true},  {"2.0.3", "2.0.10", true},  {"2.0.10", "2.0.3", false},
        {"2.0.1", "2.0.10", true},  {"1.05.0", "1.5.0", false}, {"1.5.0", "1.05.0", false},
        {"1.10.0", "2.0.0", true},  {"2.0.0", "2.0.0", false},  {"1.2.3.4", "1.2.3", false},
        {"1.2.3", "1.2.3.9", false}, {"1.2.2.9", "1.2.3", true},
    };
    UpdateDlg& dlg = UpdateDlg::instance();
    for (const auto& c : cases)
        EXPECT_EQ(dlg.IsVersionLessThan(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.less)
            << c.a << " < " << c.b;
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VersionNumbersTest, IsVersionLessThanTellsOnceAboutBadTexts)
{
    SparkleModule::instance().AfficheSiUpToDate = true;
    UpdateDlg& dlg = UpdateDlg::instance();
    // A two-field text returns false and shows the warning, which also sets MsgAlreadyPublished.
    EXPECT_FALSE(dlg.IsVersionLessThan("1.2", "1.2.3"));
    EXPECT_FALSE(dlg.IsVersionLessThan("1.2.3.4", "1.2.3.5"));
    // Only one message appears, because the flag set by the first bad call silences the second.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
              "Warging ! The version numbers 1.2 or \"1.2.3\" are not well formatted");
    // Reporting a malformed version also clears AfficheSiUpToDate.
    EXPECT_FALSE(SparkleModule::instance().AfficheSiUpToDate);
}

TEST_F(VersionNumbersTest, IsVersionLessThanTellsOfAMissingDescriptionInTheCurrentLanguage)
{
    // French is used to show that both messages come from the current language's table.
    ScopedLanguage::Use(1);
    UpdateDlg& dlg = UpdateDlg::instance();
    EXPECT_FALSE(dlg.IsVersionLessThan("Not Found", "1.2"));
    EXPECT_FALSE(dlg.IsVersionLessThan("1.2", "Not Found"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Attention ! Les numéros de version Not Found ou \"1.2\" ne sont "
                                      "pas correctement formatés");

    // The flag is cleared by hand so that the next bad call can show a message again.
    dlg.MsgAlreadyPublished = false;
    EXPECT_FALSE(dlg.IsVersionLessThan("1.2", "404 Not Found"));
    ASSERT_EQ(messages.shown.size(), 2);
    // The answer text 404 Not Found gets the missing-description message, where plain Not Found
    // got the format warning.
    EXPECT_EQ(messages.shown[1].text, "Le fichier de description:\n n'a pas été trouvé.");
}

} // namespace
