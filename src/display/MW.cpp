#include "display/MW.h"

MW::MW(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Orbivelle"));
    resize(1024, 700);
}
