#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The colour picker goes through this seam so that tests can answer it
// instead of blocking on a modal window.
class ColorPicker {
public:
    virtual ~ColorPicker() = default;

    // Opens on initial with the prompt as its title; the chosen colour, or
    // nothing when the user cancels.
    virtual std::optional<QColor> selectColor(const QColor& initial, const QString& prompt) = 0;
};

// The seam in use: the toolkit's colour dialog unless a test has put its own in.
ColorPicker& colorPicker();

// Puts a replacement in (not owned); nullptr goes back to the colour dialog.
void setColorPicker(ColorPicker* picker);
