/*
 * Checks the three text tables as data. The list of fields has a fixed size and unique names, and
 * every language fills every field. Indices 0 to 2 select tables and others select none. Selected
 * texts must match letter for letter, and unit words and titles carry their spaces. Some texts
 * must equal others in the same language, and the About text has fixed lines. Fields are reached
 * through the pointers to members that languageTextFields returns.
 */
#include "i18n/LanguageTexts.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// table returns a reference to one of the three text tables, so one loop can visit them all.
struct Language {
    const char* name;
    const LanguageTexts& (*table)();
};

// The order must follow the language indices 0, 1 and 2. TellingTextsStandLetterForLetter uses the
// position in this array as the column of each expected text.
const Language kLanguages[] = {
    {"English", &englishTexts},
    {"French", &frenchTexts},
    {"German", &germanTexts},
};

// The expected size comes from counting the table's groups, which sum to 133. Adding or removing a
// field requires changing this number.
TEST(LanguageTables, EveryLanguageGivesEveryTextOfTheTable)
{
    const auto& fields = languageTextFields();
    // 27 menu items, 27 texts of the About box, preferences and help
    // (with the help document's suffix and the help file that would not
    // open), 34 messages, 25 texts of the run and 19 window titles and
    // captions.
    EXPECT_EQ(fields.size(), 133u);

    // A set drops duplicate names, so its size equals the field count only when every name is
    // unique.
    std::set<std::string> names;
    for (const auto& field : fields)
        names.insert(field.name);
    EXPECT_EQ(names.size(), fields.size());

    for (const Language& language : kLanguages) {
        // filled yields one summary failure per language, alongside the per-field messages above.
        size_t filled = 0;
        for (const auto& field : fields) {
            // field.member is a pointer to a QString member, applied to the table object with .*.
            const QString& text = language.table().*field.member;
            EXPECT_FALSE(text.isEmpty()) << language.name << " " << field.name;
            filled += !text.isEmpty();
        }
        EXPECT_EQ(filled, fields.size()) << language.name;
    }
}

// Valid indices return the addresses of the same static tables that the accessors return. Any
// other index, above or below, gives nullptr.
TEST(LanguageTables, IndexOutsideTheLanguagesHasNoTable)
{
    EXPECT_EQ(languageTextsFor(0), &englishTexts());
    EXPECT_EQ(languageTextsFor(1), &frenchTexts());
    EXPECT_EQ(languageTextsFor(2), &germanTexts());
    EXPECT_EQ(languageTextsFor(3), nullptr);
    EXPECT_EQ(languageTextsFor(-1), nullptr);
}

// A nullptr in a language column means that language's text is not compared.
struct TellingRow {
    QString LanguageTexts::*member;
    const char* name;
    const char* english;
    const char* french;
    const char* german;
};

// Texts whose letters, blanks and spellings are the program's own.
const TellingRow kTellingRows[] = {
    {&LanguageTexts::FichierMenu, "FichierMenu", "File", "&Fichier", "Ablage"},
    {&LanguageTexts::AideHelp, "AideHelp", "Orbivelle help...", "Aide de Orbivelle...", "Hilfe Orbivelle..."},
    {&LanguageTexts::ToolMenu, "ToolMenu", "Action", "Action", nullptr},
    {&LanguageTexts::ToolGo, "ToolGo", "Start", nullptr, "Start"},
    {&LanguageTexts::CILagrangeMenu, "CILagrangeMenu", "Lagrange", "Lagrange", "Lagrange"},
    {&LanguageTexts::AboutDlgTitle, "AboutDlgTitle", "About ", "À propos de ", "Über "},
    {&LanguageTexts::STVersionText, "STVersionText", "Version ", "Version ", "Version "},
    {&LanguageTexts::STLocalIPText, "STLocalIPText", "Local IP adress", "Adresse IP locale", "lokale IP-Adresse"},
    {&LanguageTexts::HelpFileSuffix, "HelpFileSuffix", "English.pdf", "French.pdf", "German.pdf"},
    {&LanguageTexts::YearStr, "YearStr", " year", " an", " Jahr"},
    {&LanguageTexts::YearsStr, "YearsStr", " years", " ans", " Jahre"},
    {&LanguageTexts::DayStr, "DayStr", " day", " jour", " Tag"},
    {&LanguageTexts::DaysStr, "DaysStr", " days", " jours", " Tage"},
    {&LanguageTexts::StepStr, "StepStr", "time step", "pas temporel", "Zeitschritt"},
    {&LanguageTexts::PeriodeStr, "PeriodeStr", "Periode: ", "Période: ", "Zeitraum: "},
    {&LanguageTexts::PeriodicMotion, "PeriodicMotion", "Periodic motion", nullptr, nullptr},
    {&LanguageTexts::StrMousePos, "StrMousePos", "Mouse position", "Position de la souris", "Mausposition"},
    {&LanguageTexts::StrAstroUnit, "StrAstroUnit", "AU", "UA", "AE"},
    {&LanguageTexts::StrVisibleTraj, "StrVisibleTraj", "Visible trajectory", "Tajectoire visible", "Sichtbar Bahn"},
    {&LanguageTexts::StrTrajVis, "StrTrajVis", "Visible trajectory", "Trajectoire visible", "Flugbahn sichtbar"},
    {&LanguageTexts::StrMasse, "StrMasse", "Mass", "Masse", "Masse"},
    {&LanguageTexts::StrOk, "StrOk", "Ok", "Ok", "Ok"},
    {&LanguageTexts::StrCancel, "StrCancel", "Cancel", "Annuler", "Abbrechen"},
    {&LanguageTexts::StrNoSave, "StrNoSave", "Don\u2019t Save", "Ne pas enregistrer", "Nicht sichern"},
    {&LanguageTexts::Warning, "Warning", "Warning", "Attention", "Warnung"},
    {&LanguageTexts::StrFileNotFound, "StrFileNotFound", "File not found", "Fichier introuvable", "Datei nicht gefunden"},
    {&LanguageTexts::StrAccessDenied, "StrAccessDenied", "Access denied. Adjust your access right in folder ",
        "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ",
        "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis"},
    {&LanguageTexts::UnKnownError, "UnKnownError", "Unknown error I/O ", "Erreur inconnue E/S ", "Unbekannter Fehler I/O"},
    {&LanguageTexts::ReadErrorInFile, "ReadErrorInFile", "Error reading file ", "Erreur de lecture du fichier ",
        "Fehler beim Lesen der Datei "},
    {&LanguageTexts::LastWarningBeforeLiving, "LastWarningBeforeLiving", "Do you want to save your changes ?",
        "Voulez-vous enregistrer vos modifications ?", "Sie wollen um die Änderungen zu sichern ?"},
    {&LanguageTexts::StrSaveYesNoTitle, "StrSaveYesNoTitle", "Saving ", "Engegistrement de ", "Dateispeichern von "},
    {&LanguageTexts::StrNotConditionsFile, "StrNotConditionsFile", "This file is not an initial conditions file.",
        "Ce fichier n'est pas un fichier de conditions initiales", "Diese Datei ist keine Anfangsbedingungsdatei."},
    {&LanguageTexts::StrPrefsFileLeftAsIs, "StrPrefsFileLeftAsIs",
        "The file could not be moved aside, so it is left as it is: settings changed from now on will not be saved.",
        "Le fichier n'a pas pu être mis de côté et reste tel quel : les réglages modifiés désormais ne seront pas "
        "enregistrés.",
        "Die Datei konnte nicht beiseitegelegt werden und bleibt unverändert: ab jetzt geänderte Einstellungen "
        "werden nicht gespeichert."},
    {&LanguageTexts::StrPrefsFileKeptUnread, "StrPrefsFileKeptUnread",
        "The file is left as it is: settings changed from now on will not be saved.",
        "Le fichier reste tel quel : les réglages modifiés désormais ne seront pas enregistrés.",
        "Die Datei bleibt unverändert: ab jetzt geänderte Einstellungen werden nicht gespeichert."},
    {&LanguageTexts::StrEditNumMax, "StrEditNumMax", "This value should be less than ",
        "Cette valeur doit être inférieure à ", "Dieser Wert muss mindestens"},
    {&LanguageTexts::StrWelcome, "StrWelcome", "Wellcome in", nullptr, nullptr},
    {&LanguageTexts::AllAreOutsideStr, "AllAreOutsideStr", "All the planets are out of the screen.\nWould you continue ?",
        "Toutes les planètes sont hors de l'écran.\nVoulez-vous poursuivre ?",
        "Alle Planeten sind aus dem Bildschirm.\nWollen Sie fortfahren?"},
    {&LanguageTexts::AutomaticLangage, "AutomaticLangage", "Automatic", "Automatique", "Automatik"},
    {&LanguageTexts::GermanLangage, "GermanLangage", "German", "Allemand", "Deutsch"},
    {&LanguageTexts::InInchesUnits, "InInchesUnits", "(in inches)", "(en pouces)", "(in inches)"},
    {&LanguageTexts::CIWinDlg_GBSpeed, "CIWinDlg_GBSpeed", "Speed (AU/Year)", "Vitesse (UA/An)", "Geschwindigkeit(AE/Jahre"},
    {&LanguageTexts::CIModifDlg_STSkySize, "CIModifDlg_STSkySize", "Sky size (AU)", "Taille du ciel (UA)",
        "Größe des Himmels (AU)"},
    {&LanguageTexts::CompteurWin_Title, "CompteurWin_Title", "Time", "Temps", "Zeit"},
    {&LanguageTexts::AboutDlg_STemailTo, "AboutDlg_STemailTo", "Suggestions and comments, write to:",
        "Suggestions et remarques, écrivez à:", "Anregungen und Anmerkungen schreiben Sie bitte an:"},
};

// expected[i] and kLanguages[i] line up because both follow the order English, French, German.
TEST(LanguageTables, TellingTextsStandLetterForLetter)
{
    for (const TellingRow& row : kTellingRows) {
        const char* expected[] = {row.english, row.french, row.german};
        for (int i = 0; i < 3; ++i) {
            if (expected[i]) {
                // The expected texts are UTF-8 literals, so fromUtf8 is needed for the accented
                // letters to compare equal.
                EXPECT_EQ(kLanguages[i].table().*row.member, QString::fromUtf8(expected[i]))
                    << row.name << " in " << kLanguages[i].name;
            }
        }
    }
}

// The unit words are appended after a number, for example 2 followed by " days" gives "2 days", so
// they need a leading space. Titles and the version label precede a name or number and must end
// with a space. The period label ends with ": ".
TEST(LanguageTables, UnitWordsFollowANumberAndTitlesPrecedeOne)
{
    for (const Language& language : kLanguages) {
        const LanguageTexts& t = language.table();
        for (const QString* word : {&t.YearStr, &t.YearsStr, &t.DayStr, &t.DaysStr})
            EXPECT_TRUE(word->startsWith(' ')) << language.name;
        EXPECT_TRUE(t.AboutDlgTitle.endsWith(' ')) << language.name;
        EXPECT_TRUE(t.STVersionText.endsWith(' ')) << language.name;
        EXPECT_TRUE(t.PeriodeStr.endsWith(": ")) << language.name;
    }
}

// Each pair names two fields that must hold the same text in that language. Editing one member of
// a pair needs the other edited too.
TEST(LanguageTables, TextsThatAreTheSameWithinALanguage)
{
    EXPECT_EQ(englishTexts().StrVisibleTraj, englishTexts().StrTrajVis);
    EXPECT_EQ(englishTexts().StrMasse, englishTexts().CIWinDlg_CombiEditNumStd1);
    EXPECT_EQ(frenchTexts().EditUndo, frenchTexts().StrCancel);
    EXPECT_EQ(frenchTexts().DlgSavePictTitle, frenchTexts().AskPictureDlg_Title);
    EXPECT_EQ(germanTexts().DlgSavePictTitle, germanTexts().AskPictureDlg_Title);
    EXPECT_EQ(germanTexts().UnableToOpenFile, germanTexts().StrFileNotFound);
    EXPECT_EQ(germanTexts().StrCancel, germanTexts().StrAbort);
}

// Splitting on '\n' exposes the lines. French is checked only on two of its four lines. German has
// an empty third line, so it splits into five parts.
TEST(LanguageTables, AboutTextHasFourLinesAndGermanAnEmptyOne)
{
    const QString english = englishTexts().AboutStr;
    EXPECT_EQ(english.split('\n'),
        QStringList({"     Orbivelle is an illustration of the three body problem in celestial mechanics.",
            "     Type F1 for access to the help file.", "     Modificaion date: February 5, 2012",
            "     Creation date     : May 20 2001"}));

    const QStringList french = frenchTexts().AboutStr.split('\n');
    ASSERT_EQ(french.size(), 4);
    EXPECT_EQ(french[1], QString::fromUtf8("     Tapez F1 fpour accéder au fichier d'aide."));
    EXPECT_EQ(french[3], QString::fromUtf8("     Date de création       : 20 mai 2001"));

    EXPECT_EQ(germanTexts().AboutStr.split('\n'),
        QStringList({QString::fromUtf8("   Orbivelle ist eine Darstellung der drei Körper-Problem in Himmelsmechanik."),
            QString::fromUtf8("   Geben Sie F1 für Zugriff in der Hilfe."), QString(),
            QString::fromUtf8("Datum der Änderung: 5. Februar 2012"), "Erstellt: 20. Mai 2001"}));
}

} // namespace
