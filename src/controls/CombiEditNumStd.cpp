#include "controls/CombiEditNumStd.h"

#include "controls/UpDownArrows.h"

CombiEditNumStd::CombiEditNumStd(QWidget* parent)
    : CombiEditNum(parent), m_arrows(new UpDownArrows(this))
{
    setArrows(m_arrows);
    placeBeforeLayout({11, 28}, {11, 0}, {64, 24});
    connect(m_arrows, &UpDownArrows::Up, this, [this] { stepUp(); });
    connect(m_arrows, &UpDownArrows::Down, this, [this] { stepDown(); });
    // Until its first Resize the composite is just big enough for its arrows.
    resize(13 + 2 * Margin(), 23 + 2 * Margin());
}
