#pragma once

#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"

#include <QList>
#include <QString>

#include <functional>

// Stands in for the message boxes while it lives: records every box instead
// of showing it, and answers each question with `reply` (Yes unless a test
// says otherwise).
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
    int question(const QString& title, const QString& text) override
    {
        questions.append({false, title, text});
        return reply();
    }

    // Warnings and messages, in the order shown.
    QList<Shown> shown;
    // Questions, in the order asked.
    QList<Shown> questions;
    std::function<int()> reply = [] { return radud().YesPressed; };
};
