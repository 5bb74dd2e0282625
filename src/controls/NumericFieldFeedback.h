#pragma once

#include <QString>

#include <functional>

class QWidget;

// How a numeric field tells the user about a refused character (a beep) and
// a value outside its limits (a modal message showing the text alone). Tests
// replace both so that no test blocks on a message box.
struct NumericFieldFeedback {
    std::function<void()> beep;
    std::function<void(QWidget* field, const QString& message)> showMessage;
};

NumericFieldFeedback& numericFieldFeedback();  // the one in force
NumericFieldFeedback DefaultNumericFieldFeedback();
