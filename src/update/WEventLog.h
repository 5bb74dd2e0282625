#pragma once

#include <QWidget>

class QListWidget;

// The updater's event log: a window nobody shows, holding the lines logged
// since start-up, oldest first, the newest kMaxRows only. One instance,
// created hidden on first use.
class WEventLog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 1000;

    static WEventLog& instance();

    // The one-column list of lines ("List").
    QListWidget* List() const { return m_list; }
    // The title of the current language.
    void SetTexts();
    // Warns when this window's version is older than the current one.
    void CheckVersion();

private:
    WEventLog();
    void Layout();
    void CreateControls();

    QListWidget* m_list = nullptr;
};

// One line of the updater's log: first to the system log, then as the new
// last row of the event-log window, whose oldest row goes when it is full.
// Control characters become blanks, format characters (bidirectional marks,
// tags) go and a very long line is cut (OneShortLine), so one line stays one
// line whatever a feed holds.
void UpdaterLog(const QString& line);

// The line as it is logged.
QString LoggableLine(const QString& line);
