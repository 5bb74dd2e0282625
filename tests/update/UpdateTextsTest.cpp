#include "i18n/RadudBasic.h"
#include "update/UpdateTexts.h"

#include <gtest/gtest.h>

namespace {

// Every field, so a test can walk the whole table.
const QString UpdateTexts::*const kFields[] = {
    &UpdateTexts::StrSparkleInitError, &UpdateTexts::MenuCheckUpdate, &UpdateTexts::StrYourApp,
    &UpdateTexts::StrUptoDate, &UpdateTexts::StrNewerVersion, &UpdateTexts::StrOf,
    &UpdateTexts::StrwWishUpdate, &UpdateTexts::CBUpdAtStart, &UpdateTexts::StrNotWebConnected,
    &UpdateTexts::UpdateDlg_Title, &UpdateTexts::UpdateDlg_PBOk, &UpdateTexts::UpdateDlg_PBYes,
    &UpdateTexts::UpdateDlg_PBNo, &UpdateTexts::UpdateDlg_PBAbort, &UpdateTexts::StrVersionNumbers,
    &UpdateTexts::StrBadFormat, &UpdateTexts::StrOr, &UpdateTexts::StrErrorInCompression,
    &UpdateTexts::WEventLog_Title, &UpdateTexts::StrWebPatient, &UpdateTexts::StrNotFound,
    &UpdateTexts::StrWarningDowload, &UpdateTexts::StrWarningForUpdate, &UpdateTexts::StrTheSearch,
    &UpdateTexts::StrNotASuccess, &UpdateTexts::StrDescriptionFile, &UpdateTexts::StrWasNotFound,
    &UpdateTexts::StrNoAnswer, &UpdateTexts::StrAddressRefused, &UpdateTexts::StrRedirectRefused,
    &UpdateTexts::StrRedirectLoop, &UpdateTexts::StrTooManyRedirects, &UpdateTexts::StrTooLarge,
    &UpdateTexts::StrServerStatus, &UpdateTexts::StrDecompressionFailed, &UpdateTexts::StrDocTypeRefused,
    &UpdateTexts::StrNotAReleaseList, &UpdateTexts::StrEmptyDocument, &UpdateTexts::StrNotWellFormed,
    &UpdateTexts::StrAtLine,
};

// The failure texts, which take what they name as %1 (and %2).
const QString UpdateTexts::*const kFailureFields[] = {
    &UpdateTexts::StrNoAnswer, &UpdateTexts::StrAddressRefused, &UpdateTexts::StrRedirectRefused,
    &UpdateTexts::StrRedirectLoop, &UpdateTexts::StrTooManyRedirects, &UpdateTexts::StrTooLarge,
    &UpdateTexts::StrServerStatus, &UpdateTexts::StrDecompressionFailed, &UpdateTexts::StrDocTypeRefused,
    &UpdateTexts::StrNotAReleaseList, &UpdateTexts::StrEmptyDocument, &UpdateTexts::StrNotWellFormed,
    &UpdateTexts::StrAtLine,
};

static_assert(sizeof(UpdateTexts) == std::size(kFields) * sizeof(QString),
              "a new field of UpdateTexts belongs in kFields");

// Puts the shared language back after each test.
class UpdateTextsTest : public ::testing::Test {
protected:
    void TearDown() override { useLanguage(0); }
    static void useLanguage(int langage)
    {
        radud().Langage = langage;
        radud().SetLangage();
    }
};

TEST_F(UpdateTextsTest, EveryLanguageFillsEveryTextAndTheLanguagesDiffer)
{
    for (int langage = 0; langage < 3; ++langage) {
        const UpdateTexts* table = updateTextsFor(langage);
        ASSERT_NE(table, nullptr);
        for (auto field : kFields)
            EXPECT_FALSE((table->*field).isEmpty()) << langage;
    }
    EXPECT_EQ(updateTextsFor(-1), nullptr);
    EXPECT_EQ(updateTextsFor(3), nullptr);
    EXPECT_NE(updateTextsFor(0)->CBUpdAtStart, updateTextsFor(1)->CBUpdAtStart);
    EXPECT_NE(updateTextsFor(1)->CBUpdAtStart, updateTextsFor(2)->CBUpdAtStart);
}

TEST_F(UpdateTextsTest, TextsThatReachTheUserReadAsWritten)
{
    const struct {
        int langage;
        QString initError, menu, checkBox, notConnected, warningForUpdate;
    } cases[] = {
        {0, "Failed to initialize the updater", "Check for update", "Check for updates at start",
         "You are not connected to a network.\nYou cannot check for update...",
         "If the web link you seem blocked, during the audit of updates, click the menu Orbivelle"},
        {1, "Echec à l'initialisation du programme de mise à jour", "Vérifier les mises à jour",
         "Vérifier les mises à jour au démarrage",
         "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
         "Si la liaison web vous parait bloquée, durant la vérification des mises à jour, "
         "cliquez sur le menu Orbivelle"},
        {2, "Fehler bei der Initialisierung des Updaters", "Nach Updates suchen",
         "Nach Updates beim Start",
         "Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen...",
         "Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, klicken Sie auf "
         "das Menü Orbivelle"},
    };
    for (const auto& c : cases) {
        const UpdateTexts& t = *updateTextsFor(c.langage);
        EXPECT_EQ(t.StrSparkleInitError, c.initError);
        EXPECT_EQ(t.MenuCheckUpdate, c.menu);
        EXPECT_EQ(t.CBUpdAtStart, c.checkBox);
        EXPECT_EQ(t.StrNotWebConnected, c.notConnected);
        EXPECT_EQ(t.StrNotWebConnected.count(u'\n'), 1);
        EXPECT_EQ(t.StrWarningForUpdate, c.warningForUpdate);
        EXPECT_FALSE(t.StrSparkleInitError.contains("Sparkle"));
    }
}

TEST_F(UpdateTextsTest, EveryFailureTextIsInEachLanguageWithItsGaps)
{
    for (auto field : kFailureFields) {
        const QString& english = updateTextsFor(0)->*field;
        for (int langage = 1; langage < 3; ++langage) {
            const QString& other = updateTextsFor(langage)->*field;
            EXPECT_NE(other, english) << langage << " " << english.toStdString();
            for (const char* gap : {"%1", "%2"})
                EXPECT_EQ(other.contains(gap), english.contains(gap)) << langage << " " << english.toStdString();
        }
    }
}

// The question joins its pieces into two sentences, whatever blanks the
// pieces carry.
TEST_F(UpdateTextsTest, TheNewerVersionQuestionReadsAsTwoSentences)
{
    const QString questions[] = {
        "There is a newer version (1.2) of Orbivelle. Do you wish to obtain the update ?",
        "Il existe une version plus récente (1.2) de Orbivelle. Voulez-vous obtenir la mise à jour ?",
        "Es gibt eine neuere Version (1.2) von Orbivelle. Möchten Sie das Update zu erhalten?",
    };
    for (int langage = 0; langage < 3; ++langage)
        EXPECT_EQ(NewerVersionQuestion(*updateTextsFor(langage), "1.2"), questions[langage]);
}

TEST_F(UpdateTextsTest, PiecesKeepTheirBlanks)
{
    EXPECT_EQ(updateTextsFor(0)->StrOf, ") of ");
    EXPECT_EQ(updateTextsFor(1)->StrOf, ") de ");
    EXPECT_EQ(updateTextsFor(2)->StrOf, ") von");
    EXPECT_EQ(updateTextsFor(0)->StrUptoDate, " is uptodate.");
    EXPECT_EQ(updateTextsFor(2)->StrOr, " oder ");
    EXPECT_EQ(updateTextsFor(1)->StrWasNotFound, " n'a pas été trouvé.");
    for (int langage = 0; langage < 3; ++langage)
        EXPECT_EQ(updateTextsFor(langage)->UpdateDlg_PBOk, "Ok");
}

TEST_F(UpdateTextsTest, DownloadWarningIsBuiltAroundAnEmptySetUpName)
{
    EXPECT_EQ(updateTextsFor(0)->StrWarningDowload,
              "OrbivelleGo download.\nBefore execute  exit Orbivelle. ");
    EXPECT_EQ(updateTextsFor(1)->StrWarningDowload,
              "OrbivelleVa télécharger .\nAvant d'éxécuter  quittez Orbivelle.");
    EXPECT_EQ(updateTextsFor(2)->StrWarningDowload,
              "Go Orbivellezum Download .\nVor der Durchführung von  verlassen Orbivelle.");
}

TEST_F(UpdateTextsTest, CurrentTableFollowsTheLanguageAndIgnoresAnIndexOutOfRange)
{
    useLanguage(1);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Vérifier les mises à jour");
    useLanguage(7);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Vérifier les mises à jour");
    useLanguage(2);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Nach Updates suchen");
    useLanguage(0);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Check for update");
}

} // namespace
