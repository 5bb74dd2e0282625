/*
 * Registers the left-right arrows, places the parts until the first layout, and steps up on the
 * right arrow and down on the left.
 */
#include "controls/CombiEditNumLR.h"

#include "controls/ArrowLR.h"

CombiEditNumLR::CombiEditNumLR(QWidget* parent)
    : CombiEditNum(parent), m_arrows(new ArrowLR(this))
{
    setArrows(m_arrows);
    placeBeforeLayout({20, 20}, {2, 0}, {56, 34});
    connect(m_arrows, &ArrowLR::RightPressed, this, [this] { stepUp(); });
    connect(m_arrows, &ArrowLR::LeftPressed, this, [this] { stepDown(); });
}
