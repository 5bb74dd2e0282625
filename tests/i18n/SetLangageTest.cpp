/*
 * Checks RadudBasic::SetLangage. It copies the table chosen by Langage into texts() and emits
 * languageChanged once per call. It also sets the dialog result codes and bar heights in every
 * case and rebuilds the texts composed from a prefix plus a language suffix. An index outside 0 to
 * 2 keeps the texts already present, or leaves them empty on a first call, but drops the suffix
 * from the composed help names. The translations of standard dialog buttons follow the last valid
 * language.
 */
#include "i18n/RadudBasic.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The maker's site; every address is built on it.
const QString kSiteRoot = QStringLiteral("https://www.vantorelle.example");

// SetLangage reads Langage, so Langage must be assigned first.
void switchTo(RadudBasic& r, int langage)
{
    r.Langage = langage;
    r.SetLangage();
}

// Every SetLangage call sets these values whatever the index is, including indices outside the
// tables.
void expectResultCodesAndHeights(const RadudBasic& r)
{
    const struct {
        int RadudBasic::*member;
        int value;
    } expected[] = {
        {&RadudBasic::OKPressed, 1}, {&RadudBasic::CancelPressed, 2},
        {&RadudBasic::AbortPressed, 3}, {&RadudBasic::RetryPressed, 4},
        {&RadudBasic::IgnorePressed, 5}, {&RadudBasic::YesPressed, 6},
        {&RadudBasic::NoPressed, 7}, {&RadudBasic::PBHeight, 20},
        {&RadudBasic::ProgBarHeight, 20}, {&RadudBasic::PBStandardHeight, 20},
        {&RadudBasic::ProgBarStandardHeight, 20}, {&RadudBasic::PBLinuxHeight, 25},
        {&RadudBasic::ProgBarLinuxHeight, 28},
    };
    for (const auto& e : expected)
        EXPECT_EQ(r.*e.member, e.value);
}

void expectTable(const RadudBasic& r, const LanguageTexts& table)
{
    for (const auto& field : languageTextFields())
        EXPECT_EQ(r.texts().*field.member, table.*field.member) << field.name;
}

// Before any SetLangage call, every table text is empty and the codes, heights and flags are zero
// or false.
TEST(SetLangage, BeforeTheFirstSwitchEverythingIsEmptyOrZero)
{
    RadudBasic r;
    for (const auto& field : languageTextFields())
        EXPECT_TRUE((r.texts().*field.member).isEmpty()) << field.name;
    EXPECT_TRUE(r.texts().HelpFileName.isEmpty());
    EXPECT_EQ(r.YesPressed, 0);
    EXPECT_EQ(r.PBHeight, 0);
    EXPECT_FALSE(r.PrefsAreOpen);
    EXPECT_FALSE(r.PlanetsAreHiden);
    EXPECT_FALSE(r.CalculConditionsHaveChanged);
}

// Returning to 1 and then 0 shows that each switch replaces the whole table instead of merging it.
// The spy is cleared each round, so exactly one signal is counted per call.
TEST(SetLangage, EachLanguageSetsEveryTextAndSignalsOnce)
{
    RadudBasic r;
    QSignalSpy spy(&r, &RadudBasic::languageChanged);
    const LanguageTexts* tables[] = {&englishTexts(), &frenchTexts(), &germanTexts()};
    for (int langage : {0, 1, 2, 1, 0}) {
        spy.clear();
        switchTo(r, langage);
        EXPECT_EQ(spy.count(), 1) << langage;
        expectTable(r, *tables[langage]);
        expectResultCodesAndHeights(r);
    }
}

// The names are rebuilt from their prefix and the current suffix on each call. After repeated
// switches they still hold a single suffix.
TEST(SetLangage, ComposedTextsAreRebuiltNeverLengthened)
{
    RadudBasic r;
    const QString suffixes[] = {"English.pdf", "French.pdf", "German.pdf"};
    for (int langage : {0, 1, 0, 2, 0}) {
        switchTo(r, langage);
        EXPECT_EQ(r.texts().HelpFileName, "MacHelpOrbivelle" + suffixes[langage]);
        EXPECT_EQ(r.texts().URLHelpFileName,
            kSiteRoot + "/Contents/Orbivelle/MacHelpOrbivelle" + suffixes[langage]);
    }
    EXPECT_EQ(r.texts().StrUrlBase, kSiteRoot + "/Contents/Orbivelle/");
    EXPECT_TRUE(r.texts().VantorelleSiteMail.startsWith("mailto:"));
    EXPECT_EQ(r.texts().VantorelleSiteURL, kSiteRoot + "/index.html");
    EXPECT_FALSE(r.texts().STCopyrightText.isEmpty());
    EXPECT_FALSE(r.texts().AboutDlg_STmailName.isEmpty());
    EXPECT_EQ(r.texts().WebFolder, "Orbivelle");
}

TEST(SetLangage, AboutItemStartsWithTheAboutTitle)
{
    RadudBasic r;
    switchTo(r, 0);
    EXPECT_EQ(r.texts().AideApropos, "About Orbivelle...");
    switchTo(r, 1);
    EXPECT_EQ(r.texts().AideApropos, QString::fromUtf8("À propos de Orbivelle..."));
    switchTo(r, 2);
    EXPECT_EQ(r.texts().AideApropos, QString::fromUtf8("Über Orbivelle..."));
}

// An outside index still emits the signal and sets the codes and heights. The English texts stay
// in place, but the help names keep only their prefix.
TEST(SetLangage, IndexOutsideTheLanguagesKeepsTheTexts)
{
    for (int outside : {3, -1}) {
        RadudBasic r;
        switchTo(r, 0);
        QSignalSpy spy(&r, &RadudBasic::languageChanged);
        switchTo(r, outside);
        EXPECT_EQ(spy.count(), 1);
        expectTable(r, englishTexts());
        EXPECT_EQ(r.texts().AideApropos, "About Orbivelle...");
        EXPECT_EQ(r.texts().HelpFileName, "MacHelp");
        EXPECT_EQ(r.texts().URLHelpFileName, kSiteRoot + "/Contents/Orbivelle/MacHelp");
        expectResultCodesAndHeights(r);
    }
}

// On a first call with an outside index, no table has been copied yet, so every text stays empty.
TEST(SetLangage, IndexOutsideTheLanguagesOnAFirstCallLeavesTextsEmpty)
{
    RadudBasic r;
    switchTo(r, 3);
    for (const auto& field : languageTextFields())
        EXPECT_TRUE((r.texts().*field.member).isEmpty()) << field.name;
    expectResultCodesAndHeights(r);
}

TEST(SetLangage, StandardDialogButtonsFollowTheLanguage)
{
    RadudBasic r;
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    switchTo(r, 1);
    EXPECT_EQ(cancel(), "Annuler");
    switchTo(r, 2);
    EXPECT_EQ(cancel(), "Abbrechen");
    // Index 7 is outside the tables, so the German translation of standard buttons stays
    // installed.
    switchTo(r, 7);
    EXPECT_EQ(cancel(), "Abbrechen");
    switchTo(r, 0);
    EXPECT_EQ(cancel(), "Cancel");
}

TEST(SetLangage, SharedInstanceIsOne)
{
    // instance() and radud() must return the same object.
    EXPECT_EQ(&RadudBasic::instance(), &radud());
}

} // namespace
