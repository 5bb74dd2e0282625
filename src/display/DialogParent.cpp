/*
 * Reparents a reusable dialog over the active non-tool window, or else the main window, keeping
 * its window flags, and restores its former parent on destruction.
 */
#include "display/DialogParent.h"

#include "display/MW.h"

#include <QApplication>
#include <QWidget>

QWidget* DialogParent()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && active->windowType() != Qt::Tool)
        return active;
    return MW::existingInstance();
}

namespace {

void SetParentKeepingFlags(QWidget& window, QWidget* parent)
{
    if (window.parentWidget() != parent)
        window.setParent(parent, window.windowFlags());
}

} // namespace

OpenOverDialogParent::OpenOverDialogParent(QWidget& window)
    : m_window(&window)
    , m_before(window.parentWidget())
{
    QWidget* over = DialogParent();
    // Never reparented onto itself or onto a window it contains, which would make a parent cycle.
    if (over && over != &window && !window.isAncestorOf(over))
        SetParentKeepingFlags(window, over);
}

OpenOverDialogParent::~OpenOverDialogParent()
{
    if (m_window)
        SetParentKeepingFlags(*m_window, m_before.data());
}
