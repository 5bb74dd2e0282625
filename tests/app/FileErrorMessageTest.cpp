/*
 * Checks, for each of the three languages, the warning that App::AfficheFileError shows for a file
 * error code. The parameterized fixture switches RadudBasic to the case's language before each
 * test and back to index 0 afterwards. It also sets a fixed preferences folder, so the
 * access-denied text can be compared whole. Shown expects each non-zero code to return false and
 * to show exactly one warning titled in the current language, while code 0 returns true and shows
 * nothing.
 */
#include "app/App.h"
#include "files/FileErrorCode.h"
#include "i18n/RadudBasic.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    int langage;
    const char* title;
    const char* destination;
    const char* notFound;
    const char* denied;
    const char* memory;
    const char* inUse;
    const char* invalid;
    const char* unknown;
};

// Some texts end with a space and others do not, so each expected message is joined exactly as
// written.
const LanguageCase kLanguages[] = {
    {0, "Warning !", "Destination does not exist", "File not found",
     "Access denied. Adjust your access right in folder ", "Out of memory", "File in use",
     "Invalid name", "Unknown error I/O "},
    {1, "Attention !", "La destination n'existe pas", "Fichier introuvable",
     "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ",
     "Mémoire insuffisante", "Fichier en cours d'utilisation", "Nom invalide",
     "Erreur inconnue E/S "},
    {2, "Warnung !", "Das Ziel ist nicht vorhanden", "Datei nicht gefunden",
     "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis",
     "Nicht genügend Speicher", "Datei wird verwendet", "Ungültiger Name",
     "Unbekannter Fehler I/O"},
};

class FileErrorMessageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    RecordingMessages messages;

    void SetUp() override
    {
        radud().Langage = GetParam().langage;
        radud().SetLangage();
        // Access denied (102) appends this folder to its text, so EachCodeHasItsText ends that
        // expectation with the same path.
        App::instance().PrefsFolder = "/home/ann/.config/Vantorelle";
    }
    void TearDown() override
    {
        // RadudBasic is a shared singleton; going back to index 0 keeps later tests from seeing
        // this case's language.
        radud().Langage = 0;
        radud().SetLangage();
    }

    // The one message shown for the code.
    QString Shown(int code)
    {
        // Clearing first makes the size check count only this code's message.
        messages.shown.clear();
        EXPECT_FALSE(App::instance().AfficheFileError(code, "MacPrefsOrbivelle.txt"));
        EXPECT_EQ(messages.shown.size(), 1);
        // Returns early rather than indexing an empty list; the caller's comparison then fails as
        // well.
        if (messages.shown.isEmpty())
            return QString();
        EXPECT_TRUE(messages.shown[0].warning);
        EXPECT_EQ(messages.shown[0].title, QString::fromUtf8(GetParam().title));
        return messages.shown[0].text;
    }
};

TEST_P(FileErrorMessageTest, EachCodeHasItsText)
{
    const LanguageCase& c = GetParam();
    const QString name = "MacPrefsOrbivelle.txt: ";
    EXPECT_EQ(Shown(100), name + QString::fromUtf8(c.destination));
    EXPECT_EQ(Shown(101), name + QString::fromUtf8(c.notFound));
    EXPECT_EQ(Shown(102), name + QString::fromUtf8(c.denied) + "/home/ann/.config/Vantorelle");
    EXPECT_EQ(Shown(103), name + QString::fromUtf8(c.memory));
    EXPECT_EQ(Shown(104), name + QString::fromUtf8(c.inUse));
    EXPECT_EQ(Shown(105), name + QString::fromUtf8(c.invalid));
    // -5000 gives the access-denied text without the folder appended.
    EXPECT_EQ(Shown(-5000), name + QString::fromUtf8(c.denied));
    // Codes with no text of their own get the unknown text and the code in parentheses, for
    // example 7 gives " (7).".
    EXPECT_EQ(Shown(7), name + QString::fromUtf8(c.unknown) + " (7).");
    EXPECT_EQ(Shown(-36), name + QString::fromUtf8(c.unknown) + " (-36).");
    EXPECT_EQ(Shown(FileErrorCode::Unknown), name + QString::fromUtf8(c.unknown) + " (-1).");
}

TEST_P(FileErrorMessageTest, CodeZeroShowsNothing)
{
    EXPECT_TRUE(App::instance().AfficheFileError(0, "MacPrefsOrbivelle.txt"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Index 1 is named French, 2 German and any other English.
INSTANTIATE_TEST_SUITE_P(Languages, FileErrorMessageTest, ::testing::ValuesIn(kLanguages),
    [](const auto& info) { return std::string(info.param.langage == 1 ? "French" : info.param.langage == 2 ? "German" : "English"); });

} // namespace
