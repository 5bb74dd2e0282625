/*
 * Keeps the App's printer and its Orientation setting in step, with 1 meaning portrait and 2
 * landscape, and creates the printer on first use.
 */
#include "app/App.h"

#include "app/ShellSeams.h"

#include <QPageLayout>
#include <QPrinter>

void App::DefaultPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    m_printer->setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void App::PrinterSetUp()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    if (ShellSeams::PageSetupDialog(*m_printer)) {
        Orientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        return;
    }
    // Cancel keeps the orientation the user had, in the set-up too.
    DefaultPrinter();
}
