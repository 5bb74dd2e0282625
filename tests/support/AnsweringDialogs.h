#pragma once

#include "app/FileDialogs.h"

#include <QString>
#include <QStringList>

// Stands in for the open and save dialogs while it lives: answers every
// dialog with the path it holds (empty for Cancel) and records how each was
// asked ("folder|title", plus "|suggested name" for a save). A save may
// instead be answered as a user pressing Return would: the suggested name in
// the folder the dialog opened on.
class AnsweringDialogs final : public FileDialogs {
public:
    AnsweringDialogs() { setFileDialogs(this); }
    ~AnsweringDialogs() override { setFileDialogs(nullptr); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    QString openFile(const QString& folder, const QString& title) override
    {
        asked.append(folder + u'|' + title);
        return answer;
    }
    QString saveFile(const QString& folder, const QString& title, const QString& suggested,
                     const QString&) override
    {
        asked.append(folder + u'|' + title + u'|' + suggested);
        return takeSuggestedName ? folder + u'/' + suggested : answer;
    }

    QString answer;
    bool takeSuggestedName = false;
    QStringList asked;
};
