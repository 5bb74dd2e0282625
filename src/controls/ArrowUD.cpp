/*
 * Builds an up and a down ArrowCanvas from bundled pictures, stacks them and forwards each arrow's
 * press, coordinates included, as Up or Down.
 */
#include "controls/ArrowUD.h"

#include "controls/ArrowCanvas.h"
#include "display/BundlePictures.h"

ArrowUD::ArrowUD(QWidget* parent)
    : QWidget(parent),
      m_up(new ArrowCanvas(ArrowUpG12x15(), ArrowUpN12x15(), this)),
      m_down(new ArrowCanvas(ArrowDownG12x15(), ArrowDownN12x15(), this))
{
    setFocusPolicy(Qt::NoFocus);
    m_up->setGeometry(0, 0, 12, 15);
    m_down->setGeometry(0, 16, 12, 15);
    resize(12, 31);
    connect(m_up, &ArrowCanvas::pressed, this, &ArrowUD::Up);
    connect(m_down, &ArrowCanvas::pressed, this, &ArrowUD::Down);
}
