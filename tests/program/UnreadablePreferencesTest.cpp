#include "ProgramFixture.h"

#include "files/PreferencesFile.h"
#include "i18n/RadudBasic.h"
#include "settings/PrefsDlg.h"
#include "support/TestFiles.h"

namespace {

// The user's preferences file, edited by hand into something the program
// cannot read, where every name it could be set aside under is taken: the
// start says once that it is kept as it is, and neither Preferences OK nor
// opening a conditions file writes over it.
TEST_F(ProgramTest, UnreadablePreferencesThatCannotBeSetAsideAreNeverWrittenOver)
{
    answerConditions = [](CIModifDlg& dialog) { dialog.PenSize2 = 3; };
    Command("CIChencinerMenu");
    answerConditions = nullptr;
    const QString conditions = QDir(App::instance().AppFolderCI).filePath("kept run.txt");
    files.answer = conditions;
    Command("SaveCIMenu");
    ASSERT_TRUE(QFileInfo::exists(conditions));

    const QString prefs = ConfigFolder() + "/MacPrefsOrbivelle.txt";
    const QByteArray edited = "PrefsVersion\nmy notes, not a number\n";
    WriteRawFile(prefs, edited);
    const QString backup = PreferencesBackupPath(prefs);
    WriteRawFile(backup, "taken\n");
    for (int n = 2; n <= 1000; ++n)
        WriteRawFile(backup + QStringLiteral("-%1").arg(n), "taken\n");
    messages.shown.clear();
    Start();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "MacPrefsOrbivelle.txt. " + radud().texts().ReadFileError + u' '
                                          + radud().texts().StrPrefsFileLeftAsIs);

    PrefsDlg::ShowModalHook = [](PrefsDlg& dlg) {
        dlg.CBUpdAtStart = true;
        dlg.Ok = true;
    };
    Command("AidePreferences");
    PrefsDlg::ShowModalHook = nullptr;
    EXPECT_EQ(ReadRawFile(prefs), edited);

    files.answer = conditions;
    Command("CIFromFileMenu");
    EXPECT_EQ(window().Run.Mode, 1) << "the conditions file is read";
    EXPECT_EQ(ReadRawFile(prefs), edited);
    EXPECT_EQ(ReadRawFile(backup), "taken\n");
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace
