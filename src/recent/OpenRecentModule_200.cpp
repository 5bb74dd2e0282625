/*
 * Keeps the recent files as two parallel lists, full paths and display names, edited in step at
 * the same index. The private Add does the work without signalling, so ReplaceRecents can add many
 * paths and emit listChanged once.
 */
#include "recent/OpenRecentModule_200.h"

OpenRecentModule_200& OpenRecentModule_200::instance()
{
    // Made on the heap and never freed, so the list lives until the process ends.
    static OpenRecentModule_200* const theList = new OpenRecentModule_200();
    return *theList;
}

void OpenRecentModule_200::InitRecents()
{
    ReplaceRecents({});
}

void OpenRecentModule_200::AddRecent(const QString& path)
{
    Add(path);
    emit listChanged();
}

void OpenRecentModule_200::ReplaceRecents(const QStringList& paths)
{
    FilePathName.clear();
    FileSurName.clear();
    NbrRecents = 0;
    IndexDefaultRecent = -1;
    for (const QString& path : paths)
        Add(path);
    emit listChanged();
}

void OpenRecentModule_200::Add(const QString& path)
{
    // Example: with A, B, C listed, adding A swaps it with C, giving C, B, A; the count is
    // unchanged.
    const qsizetype found = FilePathName.indexOf(path);
    if (found >= 0) {
        // An exchange, not a move: the entries between keep their places.
        const qsizetype newest = FilePathName.size() - 1;
        FilePathName.swapItemsAt(found, newest);
        FileSurName.swapItemsAt(found, newest);
        Swapped = true;
        return;
    }
    Swapped = false;
    // At fifteen entries the oldest, at index 0, is dropped first, so the count never passes
    // fifteen.
    if (FilePathName.size() >= kMaxRecents) {
        FilePathName.removeFirst();
        FileSurName.removeFirst();
    }
    FilePathName.append(path);
    FileSurName.append(DisplayName(path));
    NbrRecents = static_cast<std::int32_t>(FilePathName.size());
}

void OpenRecentModule_200::DeleteRecent(const QString& path)
{
    const qsizetype found = FilePathName.indexOf(path);
    if (found < 0)
        return;
    FilePathName.removeAt(found);
    FileSurName.removeAt(found);
    NbrRecents = static_cast<std::int32_t>(FilePathName.size());
    emit listChanged();
    UnCheckRecentsMenus();
}

void OpenRecentModule_200::UnCheckRecentsMenus()
{
    emit checkMarksCleared();
}

QString OpenRecentModule_200::DisplayName(const QString& path)
{
    // Example: "/data/run/x.cond" gives "run/x.cond"; a path ending in "/" gives its folder's name
    // followed by "/".
    const QStringList fields = path.split(u'/');
    if (fields.size() <= 1)
        return path;
    return fields.at(fields.size() - 2) + u'/' + fields.last();
}
