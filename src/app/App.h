#pragma once

#include "files/AppSettings.h"
#include "files/PictureExport.h"

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>

class QPrinter;
class RunWindow;
class TextLineReader;
class TextLineWriter;
struct PreferencesRecord;

// The application object: home of the application-wide settings and of the
// commands of the menu bar. Exactly one exists; everything reaches it through
// App::instance().
class App : public QObject, public AppSettings {
    Q_OBJECT
public:
    static App& instance();

    // The main window and its run, as the shell drives them. Set once the
    // window exists (and by tests); may be null before.
    void SetRunWindow(RunWindow* window) { m_runWindow = window; }
    RunWindow* runWindow() const { return m_runWindow; }

    // The start-up after the event loop runs: settings, language, folders,
    // preferences, sky, page, network, title, menus, screen factor, then the
    // introduction with the step loop open.
    void Event_Open();
    // "M.m.b", the project's version: the application's version number.
    static QString VersionNumber();
    // What the start-up sets before it reads the preferences file over it:
    // every setting the file holds at its default, the language, the
    // folders (made when missing) and the file's place in them.
    void SetStartUpDefaults();
    // "Orbivelle  Version M.m.b (Build n)".
    static QString TitleText();
    // The available screen diagonal over that of a 1920 x 1200 screen; 1.0
    // without a screen.
    static double ScreenFactorFor(std::int64_t width, std::int64_t height);

    // Run control.
    void DoGo();
    void StopIt();

    // Menus and quitting.
    void UpdateMenus();
    // Shows (true, a run) or hides (false, the introduction) the Action menu,
    // the calculation-conditions item and the time-window item.
    void ShowRunMenus(bool inRun);
    bool DoClose();
    bool Event_CancelClose() { return DoClose(); }
    // The quit command: quits unless a close request is refused.
    void RequestQuit();

    void DoPrefs();
    void DefaultPrinter();
    void PrinterSetUp();
    QPrinter* PtrSp() const { return m_printer.get(); }
    void DoHelp();
    // The help document of the current language, or empty when not installed.
    static QString HelpDocumentPath(const QString& helpFileName);
    void GetNetworkInterface();

    // A press on a body's picture during a run: the body editor opens once
    // the press has been handled, never inside the picture's own handler.
    void BodyPressed(int body);
    // The body editor exchange itself.
    void EditBody(int body);

    QImage Image; // the picture of the last export

    // Menu commands, one per item name of the command table; true when the
    // command was handled.
    bool AidePreferences_Action();
    bool AideApropos_Action();
    bool FilePrtOptions_Action();
    bool SubMenu0_Action() { return SubMenuN(0); }
    bool SubMenu1_Action() { return SubMenuN(1); }
    bool SubMenu2_Action() { return SubMenuN(2); }
    bool SubMenu3_Action() { return SubMenuN(3); }
    bool SubMenu4_Action() { return SubMenuN(4); }
    bool SubMenu5_Action() { return SubMenuN(5); }
    bool SubMenu6_Action() { return SubMenuN(6); }
    bool SubMenu7_Action() { return SubMenuN(7); }
    bool SubMenu8_Action() { return SubMenuN(8); }
    bool SubMenu9_Action() { return SubMenuN(9); }
    bool MenuSuppress_Action();
    bool MenuCheckUpdate_Action();
    bool ToolGo_Action();
    bool ToolStop_Action();
    bool CILagrangeMenu_Action();
    bool CIChencinerMenu_Action();
    bool SaveCIMenu_Action();
    bool CIFromFileMenu_Action();
    bool CIModMenu_Action();
    bool SavePictMenu_Action();
    bool IntroMenu_Action();
    bool ShowHideTimeMenu_Action();
    bool CICrissMenu_Action();
    bool PythagoreMenu_Action();
    bool SolaireMenu_Action();
    bool AideHelp_Action();
    bool SubMenu10_Action() { return SubMenuN(10); }
    bool SubMenu11_Action() { return SubMenuN(11); }
    bool SubMenu12_Action() { return SubMenuN(12); }
    bool SubMenu13_Action() { return SubMenuN(13); }
    bool SubMenu14_Action() { return SubMenuN(14); }

    // ---- Preferences file, file-error messages, the user's sky picture ----
    // Reads the file over the defaults, or writes it when it is missing; an
    // unreadable file is reported, set aside as a backup and rewritten. One
    // that cannot be set aside is left as it is for the rest of the run.
    void ReadPreferences();
    // Rewrites the whole file; false after a failure, already reported, and
    // while an unreadable file that could not be set aside is kept.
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
    // a message when it is gone. True when the file was loaded.
    bool ReadThisFile(const QString& path);
    // What the canvas shows now (empty without a main window).
    ExportScene CanvasScene() const;
    // The canvas's picture, with the bodies when WithPicture is set.
    QImage CreateImage() const;
    // Writes the picture as a JPEG at quality 100; true when the write
    // failed (and was reported), false on success or without a path.
    bool MySaveImageJPG(const QString& path, const QImage& picture);
    // The save-picture command after the picture dialog's OK: the save
    // dialog, then the picture composed and written.
    void SavePictureToChosenFile();
    // ---- end of conditions files block ----

private:
    App();
    ~App() override;

    bool SubMenuN(int item);
    // Stops the step loop, then sets up new conditions with `start`.
    bool SetUpRun(void (RunWindow::*start)(), bool hideTimeWindow);

    RunWindow* m_runWindow = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    // Bumped by every Go and Stop: a Go still waiting its start delay gives
    // up when a later Go or a Stop has come.
    std::uint64_t m_goGeneration = 0;
    // An unreadable preferences file that could not be moved aside: never
    // written over until the next start.
    bool m_preferencesFileKept = false;
    PreferencesRecord CurrentPreferences() const;
    void ApplyPreferences(const PreferencesRecord& record);
};
