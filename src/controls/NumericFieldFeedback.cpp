/*
 * Builds the default feedback (the system beep, and a plain-text modal box with an OK button over
 * the field's window) and keeps one process-wide copy that is made on the first call and can be
 * overwritten.
 */
#include "controls/NumericFieldFeedback.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

NumericFieldFeedback DefaultNumericFieldFeedback()
{
    NumericFieldFeedback feedback;
    feedback.beep = [] { QApplication::beep(); };
    feedback.showMessage = [](QWidget* field, const QString& message) {
        // A null field gives the box no parent.
        QMessageBox box(field ? field->window() : nullptr);
        box.setWindowTitle(QString());
        box.setTextFormat(Qt::PlainText);
        box.setText(message);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    };
    return feedback;
}

NumericFieldFeedback& numericFieldFeedback()
{
    static NumericFieldFeedback feedback = DefaultNumericFieldFeedback();
    return feedback;
}
