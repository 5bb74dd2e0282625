#include "app/MainWindowLink.h"

#include "display/MW.h"

MainWindowLink::MainWindowLink(MW& window)
    : m_window(window)
{
}

void MainWindowLink::ShowFullScreen()
{
    m_window.showFullScreen();
}

void MainWindowLink::SetTitle(const QString& title)
{
    m_window.setWindowTitle(title);
}
