/*
 * Checks how AutoLangModule picks a language index from a locale: 1 for French, 2 for German and 0
 * for everything else, whatever the country. Each choice is stored in AutoLangage and sets
 * Automatic. AutomaticRule turns a text into its leading integer. PrefsLangageRow maps the current
 * choice to a row of the preferences list, whose row 0 is the automatic entry. The remaining tests
 * tie the chosen index to RadudBasic's texts and to the list labels.
 */
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct SystemLanguage {
    const char* locale;
    int langage;
};

class AutomaticChoice : public ::testing::TestWithParam<SystemLanguage> { };

TEST_P(AutomaticChoice, FollowsTheSystemLanguage)
{
    AutoLangModule module;
    const int langage = module.GetAutomaticLangage(QLocale(QString::fromLatin1(GetParam().locale)));
    EXPECT_EQ(langage, GetParam().langage);
    EXPECT_EQ(module.AutoLangage, GetParam().langage);
    EXPECT_TRUE(module.Automatic);
}

INSTANTIATE_TEST_SUITE_P(Locales, AutomaticChoice,
    ::testing::Values(SystemLanguage{"fr_FR", 1}, SystemLanguage{"de_DE", 2},
        SystemLanguage{"de_AT", 2}, SystemLanguage{"en_US", 0}, SystemLanguage{"ja_JP", 0},
        SystemLanguage{"fr_CA", 1}),
    [](const ::testing::TestParamInfo<SystemLanguage>& info) { return std::string(info.param.locale); });

// Only the leading integer counts: "1.5" gives 1 and "2abc" gives 2. A text with no leading digits
// gives 0, and "1e99" saturates at INT_MAX instead of overflowing.
TEST(AutomaticRule, ReadsTheLeadingNumber)
{
    EXPECT_EQ(AutoLangModule::AutomaticRule(""), 0);
    EXPECT_EQ(AutoLangModule::AutomaticRule("French"), 0);
    EXPECT_EQ(AutoLangModule::AutomaticRule("2"), 2);
    EXPECT_EQ(AutoLangModule::AutomaticRule("1.5"), 1);
    EXPECT_EQ(AutoLangModule::AutomaticRule("2abc"), 2);
    EXPECT_EQ(AutoLangModule::AutomaticRule("7"), 7);
    EXPECT_EQ(AutoLangModule::AutomaticRule("-1"), -1);
    EXPECT_EQ(AutoLangModule::AutomaticRule("1e99"), std::numeric_limits<int>::max());
}

// Called without a locale, GetAutomaticLangage uses the system's choice, which must be one of the
// three table indices.
TEST(AutomaticChoice, SystemValueIsALanguageIndex)
{
    const int value = AutoLangModule::AutomaticValue();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 2);
    AutoLangModule module;
    EXPECT_EQ(module.GetAutomaticLangage(), value);
    EXPECT_TRUE(module.Automatic);
}

// Starting in English and then switching shows that the German texts replace the earlier ones.
TEST(AutomaticChoice, GermanSystemGivesGermanTexts)
{
    AutoLangModule module;
    RadudBasic r;
    r.Langage = 0;
    r.SetLangage();
    r.Langage = module.GetAutomaticLangage(QLocale(QLocale::German, QLocale::Germany));
    r.SetLangage();
    EXPECT_EQ(r.texts().YearStr, " Jahr");
    EXPECT_EQ(r.texts().PrefsDlgTitle, "Einstellungen");
}

// In automatic mode the row is 0 whatever index is passed. Otherwise the row is the index plus
// one. Index 3 has no row and gives −1.
TEST(PrefsLangage, SelectedRow)
{
    AutoLangModule module;
    module.Automatic = true;
    EXPECT_EQ(module.PrefsLangageRow(2), 0);
    EXPECT_EQ(module.PrefsLangageRow(5), 0);
    module.Automatic = false;
    EXPECT_EQ(module.PrefsLangageRow(0), 1);
    EXPECT_EQ(module.PrefsLangageRow(1), 2);
    EXPECT_EQ(module.PrefsLangageRow(2), 3);
    EXPECT_EQ(module.PrefsLangageRow(3), -1);
}

// The row labels come from the current language's table, in the order automatic, English, French,
// German.
TEST(PrefsLangage, RowsReadInTheCurrentLanguage)
{
    RadudBasic r;
    r.Langage = 2;
    r.SetLangage();
    EXPECT_EQ(AutoLangModule::PrefsLangageRows(r.texts()),
        QStringList({"Automatik", "Englisch", QString::fromUtf8("Französisch"), "Deutsch"}));
    r.Langage = 0;
    r.SetLangage();
    EXPECT_EQ(AutoLangModule::PrefsLangageRows(r.texts()),
        QStringList({"Automatic", "English", "French", "German"}));
}

} // namespace
