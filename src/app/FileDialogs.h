#pragma once

#include <QString>

// Open and save dialogs go through this seam so that tests can answer them
// instead of blocking on a modal window. An empty answer means cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual QString openFile(const QString& folder, const QString& title) = 0;
    // filter in the dialog's own form, e.g. "image/jpeg (*.jpg *.jpeg)"; empty
    // for none.
    virtual QString saveFile(const QString& folder, const QString& title,
                             const QString& suggestedName, const QString& filter) = 0;
};

// The seam in use: the file dialogs unless a test has put its own in.
FileDialogs& fileDialogs();

// Puts a replacement in (not owned); nullptr goes back to the file dialogs.
void setFileDialogs(FileDialogs* dialogs);
