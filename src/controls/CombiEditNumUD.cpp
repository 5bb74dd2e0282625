/*
 * Registers the up-down arrows, places the parts until the first layout, and steps on Up and Down,
 * ignoring the press point.
 */
#include "controls/CombiEditNumUD.h"

#include "controls/ArrowUD.h"

CombiEditNumUD::CombiEditNumUD(QWidget* parent)
    : CombiEditNum(parent), m_arrows(new ArrowUD(this))
{
    setArrows(m_arrows);
    placeBeforeLayout({20, 18}, {0, 0}, {68, 18});
    connect(m_arrows, &ArrowUD::Up, this, [this] { stepUp(); });
    connect(m_arrows, &ArrowUD::Down, this, [this] { stepDown(); });
}
