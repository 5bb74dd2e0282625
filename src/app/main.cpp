/*
 * Prepares the process before Qt starts, opens the program, then runs the event loop.
 */
#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ProgramStart::PrepareProcess();
    QApplication qtApp(argc, argv);
    ProgramStart program;
    program.PostOpen();
    return qtApp.exec();
}
