#include "controls/CombiEditNumUD.h"

#include "controls/ArrowUD.h"

CombiEditNumUD::CombiEditNumUD(QWidget* parent)
    : CombiEditNum(parent), m_arrows(new ArrowUD(this))
{
    setArrows(m_arrows);
    connect(m_arrows, &ArrowUD::Up, this, [this] { stepUp(); });
    connect(m_arrows, &ArrowUD::Down, this, [this] { stepDown(); });
}
