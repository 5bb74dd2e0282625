#pragma once

#include "app/UserMessages.h"

#include <QString>
#include <QStringList>

// Stands in for the message boxes while it lives: records every message
// instead of showing it.
class RecordingMessages final : public UserMessages {
public:
    struct Shown {
        bool warning;
        QString title;
        QString text;
    };

    RecordingMessages() { setUserMessages(this); }
    ~RecordingMessages() override { setUserMessages(nullptr); }
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    void warning(const QString& title, const QString& text) override
    {
        shown.append({true, title, text});
    }
    void message(const QString& text) override { shown.append({false, QString(), text}); }

    QList<Shown> shown;
};
