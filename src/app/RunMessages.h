#pragma once

#include <QString>

// The question a run asks from its step once every body has left the sky:
// whether to go on. Behind this seam so that tests answer without a modal
// window. (Plain warnings go through UserMessages.)
class RunMessages {
public:
    virtual ~RunMessages() = default;

    // Yes and No buttons with the question icon; returns the shared result
    // code of the button pressed (RadudBasic YesPressed or NoPressed).
    virtual int AskYesNo(const QString& title, const QString& text) = 0;
};

// The seam in use: the message boxes unless a test has put its own in.
RunMessages& runMessages();

// Puts a replacement in (not owned); nullptr goes back to the message boxes.
void setRunMessages(RunMessages* messages);
