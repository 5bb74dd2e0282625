/*
 * Builds a left and a right ArrowCanvas from bundled pictures, places them side by side and
 * forwards each arrow's press, coordinates included, as LeftPressed or RightPressed.
 */
#include "controls/ArrowLR.h"

#include "controls/ArrowCanvas.h"
#include "display/BundlePictures.h"

ArrowLR::ArrowLR(QWidget* parent)
    : QWidget(parent),
      m_left(new ArrowCanvas(ArrowLeftG15x12(), ArrowLeftN15x12(), this)),
      m_right(new ArrowCanvas(ArrowRightG15x12(), ArrowRightN15x12(), this))
{
    setFocusPolicy(Qt::NoFocus);
    m_left->setGeometry(0, 0, 15, 12);
    m_right->setGeometry(16, 0, 15, 12);
    resize(31, 12);
    connect(m_left, &ArrowCanvas::pressed, this, &ArrowLR::LeftPressed);
    connect(m_right, &ArrowCanvas::pressed, this, &ArrowLR::RightPressed);
}
