#pragma once

#include "files/AppSettings.h"

#include <QImage>
#include <QObject>

class TextLineReader;
class TextLineWriter;
struct PreferencesRecord;

// The application object: home of the application-wide settings and of the
// commands of the menu bar. Exactly one exists; everything reaches it through
// App::instance(). The start-up sequence and the menu commands are added to
// this class by the application shell.
class App : public QObject, public AppSettings {
    Q_OBJECT
public:
    static App& instance();

    // ---- Preferences file, file-error messages, the user's sky picture ----
    // The start-up values of everything the preferences file holds, and the
    // file's place ("Vantorelle" in the user's configuration folder, created
    // when missing); the start-up sequence calls it before ReadPreferences.
    void SetPreferencesDefaults();
    // Reads the file over the defaults, or writes it when it is missing; an
    // unreadable file is reported, set aside as a backup and rewritten.
    void ReadPreferences();
    // Rewrites the whole file; false after a failure, already reported.
    bool WritePreferences();
    // Shows the message for a file-error code after the file's name; true
    // (and nothing shown) for code 0.
    bool AfficheFileError(int errorCode, const QString& displayName);
    static void WriteColor(TextLineWriter& out, const QColor& color);
    static QColor ReadColor(TextLineReader& in);
    // The user's sky picture, when chosen and readable, goes to the main
    // window through skyPictureLoaded; otherwise the standard sky is chosen.
    void LoadSkyPicture();
signals:
    void skyPictureLoaded(const QImage& picture);
    // ---- end of preferences file block ----

public:
    // ---- Conditions files and picture export ----
    // Saves the current conditions where the user chooses (version 2); a
    // failed save is reported and leaves any old file whole.
    void WriteInitialConditions();
    // Reads a conditions file into the settings when it is whole and sound;
    // then it becomes the newest recent file and the preferences file is
    // rewritten. A bad file changes nothing and is reported. False when
    // nothing was loaded (no path, a missing or bad file).
    bool LoadCI(const QString& path);
    // LoadCI on the file chosen in the open dialog.
    bool ReadInitialConditions();
    // A recent file: steps held, then loaded and launched, or forgotten with
    // a message when it is gone.
    void ReadThisFile(const QString& path);
    // The canvas's picture, with the bodies when WithPicture is set.
    QImage CreateImage() const;
    // Writes the picture as a JPEG at quality 100; true when the write
    // failed (and was reported), false on success or without a path.
    bool MySaveImageJPG(const QString& path, const QImage& picture);
    // The save-picture command after the picture dialog's OK: the save
    // dialog, then the picture composed and written.
    void SavePictureToChosenFile();
    QImage Image; // the picture last composed for export
    // ---- end of conditions files block ----

private:
    App();
    PreferencesRecord CurrentPreferences() const;
    void ApplyPreferences(const PreferencesRecord& record);
};
