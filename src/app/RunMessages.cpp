/*
 * Asks the run's yes-or-no question in a modal Qt message box, unless a test has put in its own
 * RunMessages, which runMessages() then returns instead.
 */
#include "app/RunMessages.h"

#include "i18n/RadudBasic.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class BoxMessages final : public RunMessages {
public:
    int AskYesNo(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        // Plain text, so the question is never read as markup.
        box.setTextFormat(Qt::PlainText);
        const int answer = box.exec();
        if (answer == QMessageBox::Yes)
            return radud().YesPressed;
        if (answer == QMessageBox::No)
            return radud().NoPressed;
        // Any other result of the box gives 0.
        return 0;
    }
};

RunMessages* replacement = nullptr;

} // namespace

RunMessages& runMessages()
{
    static BoxMessages boxes;
    return replacement ? *replacement : boxes;
}

void setRunMessages(RunMessages* messages)
{
    replacement = messages;
}
