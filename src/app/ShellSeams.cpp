/*
 * Gives each ShellSeams hook its Qt form: a tick counter, a wait on a nested event loop with its
 * wake-up, URL opening, screen size, the IPv4 interface list, the help folders and the page set-up
 * dialog. Reset() assigns the same forms again, so a test that replaced hooks gets all of them
 * back in one call.
 */
#include "app/ShellSeams.h"

#include "display/DialogParent.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkInterface>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

namespace {

std::int32_t QtTicks()
{
    // Started on the first call, so ticks count from then, not from the start of the process.
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Keep the low 32 bits so the count wraps as a 32-bit tick counter does.
    const auto ticks = static_cast<std::uint64_t>(sinceStart.elapsed()) * 60u / 1000u;
    // Example: 1500 ms elapsed gives 1500 * 60 / 1000 = 90 ticks; past 2^31 ticks the value turns
    // negative, and after 2^32 it starts again from zero.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

// The wait of a start delay: a nested event loop that a timer or a Stop ends,
// so the window stays live and nothing spins.
QPointer<QEventLoop> currentWait;

void QtWait(int ms)
{
    QEventLoop loop;
    currentWait = &loop;
    // A wait under 1 ms is raised to 1; the timer has the loop as its context, so it goes with the
    // loop and cannot quit a later one.
    QTimer::singleShot(ms < 1 ? 1 : ms, &loop, &QEventLoop::quit);
    loop.exec();
    // Cleared once exec returns, so a WakeWait with no wait running does nothing.
    currentWait = nullptr;
}

void QtWakeWait()
{
    if (currentWait)
        currentWait->quit();
}

QSize QtAvailableScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

std::vector<ShellSeams::NetInterface> QtNetworkInterfaces()
{
    std::vector<ShellSeams::NetInterface> result;
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& itf : all) {
        // Only each interface's first IPv4 address is taken (the break below); interfaces without
        // one are left out.
        for (const QNetworkAddressEntry& entry : itf.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            ShellSeams::NetInterface n;
            n.IPv4 = entry.ip().toString();
            n.MAC = itf.hardwareAddress();
            n.Mask = entry.netmask().toString();
            // Up needs the interface to be both up and running.
            n.Up = itf.flags().testFlag(QNetworkInterface::IsUp)
                && itf.flags().testFlag(QNetworkInterface::IsRunning);
            n.Loopback = itf.flags().testFlag(QNetworkInterface::IsLoopBack);
            result.push_back(n);
            break;
        }
    }
    return result;
}

QStringList InstalledHelpFolders()
{
    // Looked in this order: the build tree's data folder, the share folder beside the executable,
    // then the configured data folder.
    return {
        QStringLiteral(ORBIVELLE_BUILD_DATA_DIR "/help"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orbivelle/help"),
        QStringLiteral(ORBIVELLE_DATA_DIR "/help"),
    };
}

bool QtPageSetupDialog(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

std::function<std::int32_t()> ShellSeams::Ticks = QtTicks;
std::function<void(int)> ShellSeams::Wait = QtWait;
std::function<void()> ShellSeams::WakeWait = QtWakeWait;
std::function<bool(const QUrl&)> ShellSeams::OpenUrl
    = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
std::function<QSize()> ShellSeams::AvailableScreenSize = QtAvailableScreenSize;
std::function<std::vector<ShellSeams::NetInterface>()> ShellSeams::NetworkInterfaces
    = QtNetworkInterfaces;
std::function<QStringList()> ShellSeams::HelpFolders = InstalledHelpFolders;
std::function<bool(QPrinter&)> ShellSeams::PageSetupDialog = QtPageSetupDialog;

void ShellSeams::Reset()
{
    Ticks = QtTicks;
    Wait = QtWait;
    WakeWait = QtWakeWait;
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    AvailableScreenSize = QtAvailableScreenSize;
    NetworkInterfaces = QtNetworkInterfaces;
    HelpFolders = InstalledHelpFolders;
    PageSetupDialog = QtPageSetupDialog;
}
