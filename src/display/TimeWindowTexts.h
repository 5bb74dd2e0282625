#pragma once

#include "i18n/InterfaceTexts.h"

#include <QLocale>
#include <QString>

// The lines of the time window, built from the current language's words and
// numbers in the user's number format.
//   time:    "T = " + 000.00 + " year" (" years" above 1.0 when plural)
//   period:  "Periode: " + ###.00 + " year"/" years"
//   step:    "time step = " + ###.0000 + " day"/" days" (d in days)
//   mouse:   "Mouse position x = " + +###.00 + " y = " + +###.00 + " AU"
struct TimeWindowTexts {
    const InterfaceTexts& words;
    QLocale locale = QLocale();

    // With plural false the singular word follows whatever the time (used
    // when the window opens and when a run goes on again).
    QString Time(double time, bool plural = true) const;
    QString Period(double period) const;
    QString Step(double days) const;
    QString MousePosition(double x, double y) const;
};
