// The program as main() starts it (the same ProgramStart), given a short
// session through its own menu commands: the figure-eight preset with its
// conditions dialog answered OK, Start, a few seconds of the run on the real
// step timer, then Quit. Not part of the program: the checking build runs it
// offscreen under the sanitizers (scripts/sanitize.sh), which see the whole
// start, run and quit of the real windows.
//   program_run [seconds]   3 seconds unless given; exits 1 when a command
//                           is missing or the run did not advance.
#include "app/MainMenuBar.h"
#include "app/ProgramStart.h"
#include "display/MW.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

bool Trigger(const char* name)
{
    QAction* item = MainMenuBar::instance().Item(QString::fromLatin1(name));
    if (!item || !item->isEnabled()) {
        std::fprintf(stderr, "program_run: the command %s cannot be given\n", name);
        return false;
    }
    item->trigger();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
    ProgramStart program;
    program.PostOpen();

    // The conditions dialog of a preset is modal: OK is clicked as soon as it
    // shows, as a user would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("PBOk")))
                ok->click();
        }
    });
    answer.start(50);

    bool commandsGiven = true;
    double runTime = 0.0;
    QTimer::singleShot(500, [&] {
        commandsGiven = Trigger("CIChencinerMenu") && Trigger("ToolGo");
        QTimer::singleShot(seconds * 1000, [&] {
            runTime = program.Window().Run.Time;
            if (!Trigger("FileQuit"))
                QApplication::exit(1);
        });
    });
    const int code = qtApp.exec();
    std::printf("program_run: figure-eight run to T = %.4f in %d s\n", runTime, seconds);
    if (code != 0 || !commandsGiven || !(runTime > 0.0))
        return 1;
    return 0;
}
