/*
 * Keeps Tab on the chosen button of a radio group: each button's toggled signal recomputes every
 * button's focus policy. The group list is shared by all the connections, so it lives as long as
 * the last of them.
 */
#include "controls/RadioTabStop.h"

#include <QRadioButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void GiveTabToChosen(const std::vector<QRadioButton*>& group)
{
    const bool anyChosen = std::any_of(group.begin(), group.end(),
                                       [](const QRadioButton* b) { return b->isChecked(); });
    for (QRadioButton* button : group)
        button->setFocusPolicy(!anyChosen || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void KeepTabOnChosen(std::initializer_list<QRadioButton*> buttons)
{
    const auto group = std::make_shared<const std::vector<QRadioButton*>>(buttons);
    for (QRadioButton* button : *group)
        QObject::connect(button, &QAbstractButton::toggled, button, [group] { GiveTabToChosen(*group); });
    // Sets the policies once for the state at call time, before any button is toggled.
    GiveTabToChosen(*group);
}
