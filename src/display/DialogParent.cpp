#include "display/DialogParent.h"

#include "display/MW.h"

#include <QApplication>

QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MW::existingInstance();
}
