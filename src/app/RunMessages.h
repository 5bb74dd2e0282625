#pragma once

#include <QString>

// The message boxes a run shows from its step: the question whether to go on
// once every body has left the sky, and the warning that a step could not be
// made. Behind this seam so that tests answer without a modal window.
class RunMessages {
public:
    virtual ~RunMessages() = default;

    // Yes and No buttons with the question icon; returns the shared result
    // code of the button pressed (RadudBasic YesPressed or NoPressed).
    virtual int AskYesNo(const QString& title, const QString& text) = 0;
    // The caution icon, the title and one OK button; returns once closed.
    virtual void Warning(const QString& title, const QString& text) = 0;
};

// The seam in use: the message boxes unless a test has put its own in.
RunMessages& runMessages();

// Puts a replacement in (not owned); nullptr goes back to the message boxes.
void setRunMessages(RunMessages* messages);
