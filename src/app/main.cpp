#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    ProgramStart program;
    program.PostOpen();
    return qtApp.exec();
}
