/*
 * Hands out the colour picker in use: a built-in one that opens the toolkit's colour dialog over
 * the program's dialog parent, or a replacement set from outside.
 */
#include "dialogs/ColorPicker.h"

#include "display/DialogParent.h"

#include <QColorDialog>

namespace {

class QtColorPicker final : public ColorPicker {
public:
    std::optional<QColor> selectColor(const QColor& initial, const QString& prompt) override
    {
        const QColor chosen = QColorDialog::getColor(initial, DialogParent(), prompt);
        // The dialog gives an invalid colour when the user cancels.
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }
};

ColorPicker* g_replacement = nullptr;

} // namespace

ColorPicker& colorPicker()
{
    static QtColorPicker picker;
    // The built-in picker is still made on the first call, even when a replacement is set.
    return g_replacement ? *g_replacement : picker;
}

void setColorPicker(ColorPicker* picker)
{
    g_replacement = picker;
}
