/*
 * Supplies the modal Qt open and save dialogs behind the FileDialogs seam, unless a replacement
 * has been set, which then answers every caller of fileDialogs().
 */
#include "app/FileDialogs.h"

#include "display/DialogParent.h"

#include <QDir>
#include <QFileDialog>

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(const QString& folder, const QString& title) override
    {
        return QFileDialog::getOpenFileName(DialogParent(), title, folder);
    }

    QString saveFile(const QString& folder, const QString& title, const QString& suggestedName,
                     const QString& filter) override
    {
        // An empty folder leaves the bare suggested name as the start; otherwise the two are
        // joined, e.g. "out" and "sky.png" give "out/sky.png".
        const QString start = folder.isEmpty() ? suggestedName : QDir(folder).filePath(suggestedName);
        return QFileDialog::getSaveFileName(DialogParent(), title, start, filter);
    }
};

FileDialogs* g_replacement = nullptr;

} // namespace

FileDialogs& fileDialogs()
{
    static QtFileDialogs dialogs;
    return g_replacement ? *g_replacement : dialogs;
}

void setFileDialogs(FileDialogs* dialogs)
{
    g_replacement = dialogs;
}
