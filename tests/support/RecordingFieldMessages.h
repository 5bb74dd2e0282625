#pragma once

#include "controls/NumericFieldFeedback.h"

#include <QList>
#include <QStringList>

class QWidget;

// Stands in for the numeric fields' range messages and beeps while it
// lives: records each message with the field it is about instead of
// showing a box.
class RecordingFieldMessages {
public:
    RecordingFieldMessages()
    {
        numericFieldFeedback().beep = [this] { ++beeps; };
        numericFieldFeedback().showMessage = [this](QWidget* field, const QString& message) {
            messages << message;
            fields << field;
        };
    }
    ~RecordingFieldMessages() { numericFieldFeedback() = DefaultNumericFieldFeedback(); }
    RecordingFieldMessages(const RecordingFieldMessages&) = delete;
    RecordingFieldMessages& operator=(const RecordingFieldMessages&) = delete;

    void clear()
    {
        messages.clear();
        fields.clear();
    }

    QStringList messages;
    QList<QWidget*> fields;
    int beeps = 0;
};
