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

private:
    App();
    PreferencesRecord CurrentPreferences() const;
    void ApplyPreferences(const PreferencesRecord& record);
};
