/*
 * Keeps one hidden window whose list gathers the updater's log lines. instance() builds it on
 * first call; the constructor sets its size bounds, then builds the list inside a layout, then
 * puts the language's title over the fixed one. UpdaterLog passes each line through LoggableLine
 * and sends that same text to the system log and to the end of the list, then trims the list from
 * the oldest row down to kMaxRows.
 */
#include "update/WEventLog.h"

#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/NetworkText.h"
#include "update/UpdateGlobals.h"
#include "update/UpdateTexts.h"

#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

WEventLog& WEventLog::instance()
{
    // Created on the heap after the application object; never shown, so it
    // is left to the end of the run.
    static QPointer<WEventLog> shared;
    // QPointer turns null if the window is ever deleted, so the next call builds a new one instead
    // of handing back a dangling reference.
    if (!shared)
        shared = new WEventLog();
    return *shared;
}

WEventLog::WEventLog()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WEventLog"));
    Layout();
    CreateControls();
    SetTexts();
}

void WEventLog::Layout()
{
    setWindowTitle(QStringLiteral("Eventlog"));
    resize(500, 180);
    setMinimumSize(500, 180);
    setMaximumSize(32000, 32000);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void WEventLog::CreateControls()
{
    // Margins of 20, 14, 20 and 20: the list follows all four edges.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List"));
    QFont font = m_list->font();
    font.setPointSize(10);
    m_list->setFont(font);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // 20 + 460 + 20 = 500 wide and 14 + 146 + 20 = 180 high, the window's minimum size, so the
    // list starts where the layout keeps it.
    m_list->setGeometry(20, 14, 460, 146);
    layout->addWidget(m_list);
}

void WEventLog::SetTexts()
{
    if (const UpdateTexts* texts = updateTextsFor(radud().Langage))
        setWindowTitle(texts->WEventLog_Title);
}

void WEventLog::CheckVersion()
{
    UpdateGlobals::CheckClassVersion(QStringLiteral("WEventLog version: ("), QStringLiteral("2.0.0"),
                                     QStringLiteral("2.0.0"));
}

QString LoggableLine(const QString& line)
{
    return OneShortLine(line, kMaxNetworkTextLength);
}

void UpdaterLog(const QString& line)
{
    const QString safe = LoggableLine(line);
    UpdateSeams::SystemLog(safe);
    QListWidget* list = WEventLog::instance().List();
    list->addItem(safe);
    // takeItem hands the row over and delete frees it; each call adds one row, so the 1001st line
    // removes only row 0.
    while (list->count() > WEventLog::kMaxRows)
        delete list->takeItem(0);
}
