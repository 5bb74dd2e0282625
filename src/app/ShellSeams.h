#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;

// The platform services the application shell uses, each behind one small
// replaceable function so tests never wait, open a window or reach the
// network. Every hook starts out as the Qt form; tests assign their own and
// put the Qt form back with Reset().
struct ShellSeams {
    // Tick counter in sixtieths of a second; wraps like a signed 32-bit count.
    static std::function<std::int32_t()> Ticks;
    // Lets the program handle its events for about `ms` milliseconds, or
    // until WakeWait() is called (a Stop during a start delay).
    static std::function<void(int ms)> Wait;
    static std::function<void()> WakeWait;

    // Opens a document or a web address with the system's application.
    static std::function<bool(const QUrl&)> OpenUrl;
    // Available size of the first screen; empty when there is no screen.
    static std::function<QSize()> AvailableScreenSize;

    // One network interface as the About box needs it.
    struct NetInterface {
        QString IPv4;
        QString MAC;
        QString Mask;
        bool Up = false;
        bool Loopback = false;
    };
    static std::function<std::vector<NetInterface>()> NetworkInterfaces;

    // The folders where the installed help documents are looked for, in
    // order: the build tree's, then the installed ones.
    static std::function<QStringList()> HelpFolders;

    // The page set-up dialog on the given printer; true when confirmed.
    static std::function<bool(QPrinter&)> PageSetupDialog;

    static void Reset();
};
