/*
 * Shows plain warnings and messages in modal Qt boxes with an OK button, parented to the active
 * window, unless a test has put its own UserMessages in through setUserMessages.
 */
#include "app/UserMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxes final : public UserMessages {
public:
    void warning(const QString& title, const QString& text) override
    {
        show(QMessageBox::Warning, title, text);
    }

    // A message has no icon and no title.
    void message(const QString& text) override { show(QMessageBox::NoIcon, QString(), text); }

private:
    static void show(QMessageBox::Icon icon, const QString& title, const QString& text)
    {
        QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

UserMessages* g_replacement = nullptr;

} // namespace

UserMessages& userMessages()
{
    static MessageBoxes boxes;
    return g_replacement ? *g_replacement : boxes;
}

void setUserMessages(UserMessages* messages)
{
    g_replacement = messages;
}
