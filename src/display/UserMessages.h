#pragma once

#include <QString>

// Message boxes go through this seam so that tests can record them instead
// of blocking on a modal window. Texts are shown as plain text.
class UserMessages {
public:
    virtual ~UserMessages() = default;

    // The caution icon, the title and one OK button; returns once closed.
    virtual void warning(const QString& title, const QString& text) = 0;
    // Text and one OK button, no title; returns once closed.
    virtual void message(const QString& text) = 0;
    // The question icon, the title, Yes and No buttons; returns the result
    // code of the button pressed (RadudBasic YesPressed or NoPressed, 0 when
    // the box was closed otherwise).
    virtual int question(const QString& title, const QString& text) = 0;
};

// The seam in use: the message boxes unless a test has put its own in.
UserMessages& userMessages();

// Puts a replacement in (not owned); nullptr goes back to the message boxes.
void setUserMessages(UserMessages* messages);
