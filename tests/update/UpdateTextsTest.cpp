/*
 * Checks the per-language tables of update texts that updateTextsFor hands out by index, walking
 * every QString field through pointers to members. kFields lists all the fields, and
 * kFailureFields lists the failure texts that carry gaps; a compile-time size check ties kFields
 * to the struct. The tests check that each of the three languages fills every field and keeps its
 * fixed formatting rules. They also check that each failure text is translated with the same %1
 * and %2 gaps, that the newer-version question is built correctly, and that updateTexts() follows
 * the shared language set through ScopedLanguage.
 */
#include "support/ScopedLanguage.h"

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
    &UpdateTexts::StrRedirectUserPart, &UpdateTexts::StrRedirectUnreadable, &UpdateTexts::StrRedirectedNotFound,
    &UpdateTexts::StrRedirectLoop, &UpdateTexts::StrTooManyRedirects, &UpdateTexts::StrTooLarge,
    &UpdateTexts::StrServerStatus, &UpdateTexts::StrDecompressionFailed, &UpdateTexts::StrHeadersTooLarge,
    &UpdateTexts::StrNotHttpAnswer, &UpdateTexts::StrReadFailed, &UpdateTexts::StrUnframedAnswer,
    &UpdateTexts::StrUnreadCoding, &UpdateTexts::StrCertificateRefused, &UpdateTexts::StrProtocolRefused,
    &UpdateTexts::StrDocTypeRefused, &UpdateTexts::StrNotAReleaseList, &UpdateTexts::StrEmptyDocument,
    &UpdateTexts::StrNotWellFormed, &UpdateTexts::StrAtLine,
};

// The failure texts, which take what they name as %1 (and %2).
const QString UpdateTexts::*const kFailureFields[] = {
    &UpdateTexts::StrNoAnswer, &UpdateTexts::StrAddressRefused, &UpdateTexts::StrRedirectRefused,
    &UpdateTexts::StrRedirectUserPart, &UpdateTexts::StrRedirectUnreadable, &UpdateTexts::StrRedirectedNotFound,
    &UpdateTexts::StrRedirectLoop, &UpdateTexts::StrTooManyRedirects, &UpdateTexts::StrTooLarge,
    &UpdateTexts::StrServerStatus, &UpdateTexts::StrDecompressionFailed, &UpdateTexts::StrHeadersTooLarge,
    &UpdateTexts::StrNotHttpAnswer, &UpdateTexts::StrReadFailed, &UpdateTexts::StrUnframedAnswer,
    &UpdateTexts::StrUnreadCoding, &UpdateTexts::StrCertificateRefused, &UpdateTexts::StrProtocolRefused,
    &UpdateTexts::StrDocTypeRefused, &UpdateTexts::StrNotAReleaseList, &UpdateTexts::StrEmptyDocument,
    &UpdateTexts::StrNotWellFormed, &UpdateTexts::StrAtLine,
};

// This holds only while UpdateTexts is made of QString fields alone, with no padding, and has as
// many of them as kFields has entries. Adding a field of any type stops the build until kFields is
// extended.
static_assert(sizeof(UpdateTexts) == std::size(kFields) * sizeof(QString),
              "a new field of UpdateTexts belongs in kFields");

// Each test starts in English; the shared language is put back after it.
class UpdateTextsTest : public ::testing::Test {
protected:
    static void useLanguage(int langage) { ScopedLanguage::Use(langage); }

    // The member is built before and destroyed after each test body, so the language is put back
    // even when an ASSERT ends a test early.
    ScopedLanguage language{0};
};

TEST_F(UpdateTextsTest, EveryLanguageFillsEveryTextAndTheLanguagesDiffer)
{
    for (int langage = 0; langage < 3; ++langage) {
        const UpdateTexts* table = updateTextsFor(langage);
        // ASSERT rather than EXPECT, because the loop below would dereference a null table.
        ASSERT_NE(table, nullptr);
        for (auto field : kFields)
            EXPECT_FALSE((table->*field).isEmpty()) << langage;
    }
    // Indexes outside 0 to 2 give no table at all.
    EXPECT_EQ(updateTextsFor(-1), nullptr);
    EXPECT_EQ(updateTextsFor(3), nullptr);
    // Comparing one field across neighbouring languages shows that the tables are distinct, not
    // one table returned three times.
    EXPECT_NE(updateTextsFor(0)->CBUpdAtStart, updateTextsFor(1)->CBUpdAtStart);
    EXPECT_NE(updateTextsFor(1)->CBUpdAtStart, updateTextsFor(2)->CBUpdAtStart);
}

// What every language's texts keep: no updater framework's name reaches the
// user, the pieces joined into sentences carry their blanks, and the download
// warning keeps the place of the set-up's name, which is empty.
TEST_F(UpdateTextsTest, EveryLanguageKeepsTheRulesOfItsTexts)
{
    for (int langage = 0; langage < 3; ++langage) {
        SCOPED_TRACE(langage);
        const UpdateTexts& t = *updateTextsFor(langage);
        for (auto field : kFields)
            EXPECT_FALSE((t.*field).contains("Sparkle", Qt::CaseInsensitive)) << (t.*field).toStdString();
        // Exactly one line break, so the no-connection message always shows as two lines.
        EXPECT_EQ(t.StrNotWebConnected.count(u'\n'), 1);
        EXPECT_TRUE(t.StrUptoDate.startsWith(u' '));
        EXPECT_TRUE(t.StrWasNotFound.startsWith(u' '));
        EXPECT_TRUE(t.StrOr.startsWith(u' ') && t.StrOr.endsWith(u' '));
        // The OK button keeps the same caption in every language.
        EXPECT_EQ(t.UpdateDlg_PBOk, "Ok");
        EXPECT_EQ(t.StrWarningDowload.count("Orbivelle"), 2);
        EXPECT_EQ(t.StrWarningDowload.count(u'\n'), 1);
        EXPECT_TRUE(t.StrWarningDowload.contains("  "));
    }
}

TEST_F(UpdateTextsTest, EveryFailureTextIsInEachLanguageWithItsGaps)
{
    // For each failure field, every translation must differ from English and carry %1 and %2
    // exactly where English does. A gap that English has must be kept, and a gap that English
    // lacks must not be added.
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
    // NewerVersionQuestion joins the table's pieces around the version text, so 1.2 lands inside
    // the brackets in each language.
    for (int langage = 0; langage < 3; ++langage)
        EXPECT_EQ(NewerVersionQuestion(*updateTextsFor(langage), "1.2"), questions[langage]);
}

TEST_F(UpdateTextsTest, CurrentTableFollowsTheLanguageAndIgnoresAnIndexOutOfRange)
{
    useLanguage(1);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Vérifier les mises à jour");
    // Index 7 is out of range, so the French table chosen just before stays current.
    useLanguage(7);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Vérifier les mises à jour");
    useLanguage(2);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Nach Updates suchen");
    // Switching to 0 after the ignored index shows that later valid changes still take effect.
    useLanguage(0);
    EXPECT_EQ(updateTexts().MenuCheckUpdate, "Check for update");
}

} // namespace
