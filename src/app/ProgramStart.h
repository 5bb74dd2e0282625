#pragma once

#include <memory>

class App;
class DialogFocus;
class KeptWindowSize;
class SizelessStateGuard;
class MainWindowLink;
class MW;
class RunWindow;

// The program's own start: names the application, makes the application
// object and its menu bar with every command bound, then the main window
// with the bar and the link between the two. main() and every tool or test
// that needs the real program make it through here, so they cannot drift
// apart. Needs a QApplication; one at a time.
class ProgramStart {
public:
    // What the process needs before anything writes a file: past the
    // file-size limit (ulimit -f) the kernel would end the program with
    // SIGXFSZ in the middle of a save; ignored, the write fails with EFBIG
    // and the save is reported like one on a full disk, the old file whole.
    // main() calls it first; the constructor calls it too.
    static void PrepareProcess();

    ProgramStart();
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    MW& Window() const { return *m_window; }
    MainWindowLink& Link() const { return *m_link; }

    // The application's open event, run once the event loop turns.
    void PostOpen();

private:
    static void Wire(App& app, MW& window, RunWindow& link);

    std::unique_ptr<DialogFocus> m_dialogFocus;
    std::unique_ptr<KeptWindowSize> m_keptWindowSize;
    std::unique_ptr<SizelessStateGuard> m_sizelessStateGuard;
    std::unique_ptr<MW> m_window;
    std::unique_ptr<MainWindowLink> m_link;
};
