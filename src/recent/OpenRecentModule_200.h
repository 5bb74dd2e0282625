#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

// The list of the conditions files read most recently, at most fifteen,
// oldest first. The preferences file carries it from one run to the next;
// the recent-files submenu shows it and rebuilds itself on listChanged.
class OpenRecentModule_200 : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRecents = 15;

    static OpenRecentModule_200& instance();

    // Absolute paths and their display names, index 0 the oldest.
    QStringList FilePathName;
    QStringList FileSurName;
    std::int32_t NbrRecents = 0;
    // True when the last AddRecent found its path already listed.
    bool Swapped = false;
    // An entry index that only travels through the preferences file.
    std::int32_t IndexDefaultRecent = -1;
    // Set with the language; nothing shows them.
    QString StrFileList;
    QString StrEraseFileList;
    QString StrRecentFilesLost;

    // Empties the list; Swapped keeps its value.
    void InitRecents();
    // Makes the path the newest entry: a listed path is exchanged with the
    // newest one, a new path is appended and the oldest dropped beyond
    // fifteen.
    void AddRecent(const QString& path);
    // Empties the list, then adds each path in turn as AddRecent does; one
    // listChanged at the end, however many paths there are.
    void ReplaceRecents(const QStringList& paths);
    // Forgets the first entry with this path; nothing when none has it.
    // The submenu is left without check marks: no file was loaded.
    void DeleteRecent(const QString& path);
    // Asks the submenu to take the check marks off all its file items.
    void UnCheckRecentsMenus();

    // The shown name of a path: its folder's name, the separator and the
    // file's name; a path without separator is its own display name.
    static QString DisplayName(const QString& path);

private:
    // AddRecent without telling anyone.
    void Add(const QString& path);

signals:
    // After every change of the list.
    void listChanged();
    // The file items are to lose their check marks.
    void checkMarksCleared();
};
