#pragma once

#include "dialogs/ColorPicker.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// Stands in for the colour picker while it lives: records each opening
// (the colour it opened on and its prompt) and answers with `answer`, a
// colour or nothing for Cancel. Cancel unless a test says otherwise.
class ScriptedColorPicker final : public ColorPicker {
public:
    struct Opening {
        QColor initial;
        QString prompt;
    };

    ScriptedColorPicker() { setColorPicker(this); }
    ~ScriptedColorPicker() override { setColorPicker(nullptr); }
    ScriptedColorPicker(const ScriptedColorPicker&) = delete;
    ScriptedColorPicker& operator=(const ScriptedColorPicker&) = delete;

    std::optional<QColor> selectColor(const QColor& initial, const QString& prompt) override
    {
        openings.append({initial, prompt});
        return answer;
    }

    std::optional<QColor> answer;
    QList<Opening> openings;
};
