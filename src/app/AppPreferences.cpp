#include "app/App.h"
#include "app/RunWindow.h"
#include "display/UserMessages.h"
#include "files/FileErrorCode.h"
#include "files/FileErrorText.h"
#include "files/PreferencesFile.h"
#include "files/SkyPictureFile.h"
#include "files/TextLineStreams.h"
#include "i18n/AutoLangModule.h"
#include "i18n/RadudBasic.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"

#include <QFileInfo>

PreferencesRecord App::CurrentPreferences() const
{
    PreferencesRecord record;
    record.TakeSettingsFrom(*this);
    record.Langage = radud().Langage;
    record.MWTop = radud().MWTop;
    record.MWLeft = radud().MWLeft;
    record.RecentPaths = OpenRecentModule_200::instance().FilePathName;
    record.IndexDefaultRecent = OpenRecentModule_200::instance().IndexDefaultRecent;
    record.CheckAtStart = SparkleModule::instance().CheckAtStart;
    record.Automatic = AutoLangModule::instance().Automatic;
    return record;
}

void App::ApplyPreferences(const PreferencesRecord& record)
{
    record.PutSettingsInto(*this);
    radud().Langage = record.Langage;
    radud().MWTop = record.MWTop;
    radud().MWLeft = record.MWLeft;
    OpenRecentModule_200& recents = OpenRecentModule_200::instance();
    // One rebuild of the submenu for the whole list, however long the file's.
    recents.ReplaceRecents(record.RecentPaths);
    recents.IndexDefaultRecent = record.IndexDefaultRecent;
    // Each addition marked its file as the newest; none has been opened yet.
    recents.UnCheckRecentsMenus();
    SparkleModule::instance().CheckAtStart = record.CheckAtStart;
    AutoLangModule::instance().Automatic = record.Automatic;
}

void App::ReadPreferences()
{
    PreferencesRecord record = CurrentPreferences();
    PreferencesFileInUse = true;
    const PreferencesFileRead read =
        ReadPreferencesFile(PrefFile, record, AutoLangModule::AutomaticValue());
    PreferencesFileInUse = false;

    const QString displayName = QFileInfo(PrefFile).fileName();
    switch (read.status) {
    case PreferencesFileRead::Status::Ok:
        ApplyPreferences(record);
        break;
    case PreferencesFileRead::Status::Missing:
        WritePreferences();
        break;
    case PreferencesFileRead::Status::OpenFailed: {
        if (read.errorCode == FileErrorCode::FileNotFound) {
            WritePreferences();
            break;
        }
        // There but not readable: neither read nor rewritten, in this run
        // either, since what it holds may be the user's only copy.
        m_preferencesFileKept = true;
        const InterfaceTexts& texts = radud().texts();
        QString text = FileErrorMessage(displayName, read.errorCode, texts, PrefsFolder);
        if (!text.endsWith(u'.'))
            text += u'.';
        userMessages().warning(texts.Warning + QStringLiteral(" !"), text + u' ' + texts.StrPrefsFileKeptUnread);
        break;
    }
    case PreferencesFileRead::Status::ReadFailed: {
        // The values read before the failure stand, the rest keep their
        // defaults; the file is rewritten from them once the user's text is
        // safe beside it. Where it cannot be moved aside, it is the only
        // copy of that text: nothing writes over it in this run.
        ApplyPreferences(record);
        const bool setAside = !SetAsideUnreadablePreferences(PrefFile).isEmpty();
        m_preferencesFileKept = !setAside;
        const InterfaceTexts& texts = radud().texts();
        QString text = displayName + QStringLiteral(". ") + texts.ReadFileError;
        if (m_preferencesFileKept)
            text += u' ' + texts.StrPrefsFileLeftAsIs;
        userMessages().warning(texts.Warning + QStringLiteral(" !"), text);
        if (setAside)
            WritePreferences();
        break;
    }
    }
}

bool App::WritePreferences()
{
    // The user was told at start-up that nothing would be saved.
    if (m_preferencesFileKept)
        return false;
    PreferencesRecord record = CurrentPreferences();
    // The position written is where the window stands now; the copies read
    // from the file at start-up never move it.
    if (m_runWindow) {
        const QPoint topLeft = m_runWindow->TopLeft();
        record.MWTop = topLeft.y();
        record.MWLeft = topLeft.x();
    }
    PreferencesFileInUse = true;
    const PreferencesFileWrite written = WritePreferencesFile(PrefFile, record);
    if (!written.ok) {
        AfficheFileError(written.errorCode, QFileInfo(PrefFile).fileName());
        return false;
    }
    PreferencesFileInUse = false;
    return true;
}

bool App::AfficheFileError(int errorCode, const QString& displayName)
{
    if (errorCode == 0)
        return true;
    const InterfaceTexts& texts = radud().texts();
    userMessages().warning(texts.Warning + QStringLiteral(" !"),
                           FileErrorMessage(displayName, errorCode, texts, PrefsFolder));
    return false;
}

void App::WriteColor(TextLineWriter& out, const QColor& color)
{
    ::WriteColor(out, color);
}

QColor App::ReadColor(TextLineReader& in)
{
    return ::ReadColor(in);
}

void App::LoadSkyPicture()
{
    if (SkyBackgroundIsStandard)
        return;
    const QImage picture = ReadSkyPictureFile(SkyPictAbsolutePath);
    if (picture.isNull()) {
        // Gone, unreadable or no picture: the standard sky, so a backdrop
        // always exists; the next write of the preferences records it.
        SkyBackgroundIsStandard = true;
        return;
    }
    emit skyPictureLoaded(picture);
}
