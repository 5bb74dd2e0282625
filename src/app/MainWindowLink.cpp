#include "app/MainWindowLink.h"

#include "display/MW.h"

#include <QScreen>

MainWindowLink::MainWindowLink(MW& window)
    : m_window(window)
{
}

void MainWindowLink::ShowFullScreen()
{
    // Without a window manager the full-screen request is not honoured:
    // cover the screen ourselves first.
    if (const QScreen* screen = m_window.screen())
        m_window.setGeometry(screen->geometry());
    m_window.showFullScreen();
}

void MainWindowLink::SetTitle(const QString& title)
{
    m_window.setWindowTitle(title);
}
