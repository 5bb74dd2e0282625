/*
 * Shows messages in modal plain-text boxes through MessageBoxes, unless setUserMessages has put a
 * replacement in. userMessages() picks the implementation in use at each call.
 */
#include "display/UserMessages.h"

#include "display/FittingMessageBox.h"
#include "display/DialogParent.h"
#include "i18n/RadudBasic.h"

#include <QMessageBox>

namespace {

class MessageBoxes final : public UserMessages {
public:
    void warning(const QString& title, const QString& text) override
    {
        show(QMessageBox::Warning, title, text, QMessageBox::Ok);
    }

    void message(const QString& text) override
    {
        show(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    }

    int question(const QString& title, const QString& text) override
    {
        // Only Yes and No map to the RadudBasic codes; any other result of exec gives 0.
        const int answer = show(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return radud().YesPressed;
        if (answer == QMessageBox::No)
            return radud().NoPressed;
        return 0;
    }

private:
    static int show(QMessageBox::Icon icon, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons)
    {
        // The box takes DialogParent() as its parent; exec blocks until it closes and returns the
        // button's code.
        FittingMessageBox box(icon, title, text, buttons, DialogParent());
        box.setTextFormat(Qt::PlainText);
        return box.exec();
    }
};

UserMessages* g_replacement = nullptr;

} // namespace

UserMessages& userMessages()
{
    static MessageBoxes boxes;
    // The replacement is checked at every call, so setting or clearing it takes effect at once.
    return g_replacement ? *g_replacement : boxes;
}

void setUserMessages(UserMessages* messages)
{
    g_replacement = messages;
}
