#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// Makes a dialog's control under its name at its design place; an empty
// design size keeps the size the control gives itself.
template <class Control>
Control* CreateNamed(QWidget* window, const char* name, QRect design)
{
    auto* control = new Control(window);
    control->setObjectName(QString::fromLatin1(name));
    control->move(design.topLeft());
    if (!design.size().isEmpty())
        control->resize(design.size());
    return control;
}
