/*
 * A sprite is a child widget of the surface. Its public coordinates are screen pixels, converted
 * to surface positions by subtracting the surface's screen origin and clamping. A place held by
 * HoldLeftTop is applied later by ShowHeldPlace, and any direct Set discards it. Drags go through
 * the host, which maps body indices to sprites.
 */
#include "display/TSprite.h"

#include "display/PictureFootprint.h"
#include "geometry/RealToInt.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Sprites of bodies far outside the sky stop this far from the surface: out
// of sight on any screen, yet far enough from the ends of the int range that
// Qt's own geometry (right = left + width - 1) cannot overflow.
constexpr std::int64_t kFarestPixel = std::int64_t{1} << 30;

// Screen 100 with origin 40 gives 60. The subtraction is done in 64 bits so extreme values cannot
// wrap; the result is then clamped to ±2^30.
int SurfacePixel(std::int32_t screen, int origin)
{
    return static_cast<int>(std::clamp(std::int64_t{screen} - origin, -kFarestPixel, kFarestPixel));
}

} // namespace

TSprite::TSprite(QWidget* surface, SpriteHost* host, int left, int top, int width, int height)
    : QWidget(surface)
    , m_host(host)
{
    hide();
    resize(width, height);
    // The footprint depends on the widget's size, so it is taken after resize.
    RefreshFootprint();
    setFocusPolicy(Qt::NoFocus);
    SetLeftTop(left, top);
}

TSprite::~TSprite() = default;

void TSprite::SetPict(const QImage& pict)
{
    m_pict = pict;
    RefreshFootprint();
    update();
}

void TSprite::RefreshFootprint()
{
    // A picture of another size is painted scaled to the square.
    m_footprint = m_pict.size() == size() ? PictureFootprint(m_pict) : QRegion(rect());
}

QPoint TSprite::surfaceOrigin() const
{
    const QWidget* surface = parentWidget();
    return surface ? surface->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

std::int32_t TSprite::Left() const
{
    return SaturatedInt32(std::int64_t{surfaceOrigin().x()} + x());
}

std::int32_t TSprite::Top() const
{
    return SaturatedInt32(std::int64_t{surfaceOrigin().y()} + y());
}

void TSprite::SetLeft(std::int32_t left)
{
    // A direct placement discards a held one, which would otherwise move the sprite back at the
    // next ShowHeldPlace.
    m_heldPlace.reset();
    move(SurfacePixel(left, surfaceOrigin().x()), y());
}

void TSprite::SetTop(std::int32_t top)
{
    m_heldPlace.reset();
    move(x(), SurfacePixel(top, surfaceOrigin().y()));
}

void TSprite::SetLeftTop(std::int32_t left, std::int32_t top)
{
    m_heldPlace.reset();
    const QPoint origin = surfaceOrigin();
    move(SurfacePixel(left, origin.x()), SurfacePixel(top, origin.y()));
}

void TSprite::HoldLeftTop(std::int32_t left, std::int32_t top, const QPoint& origin)
{
    const QPoint place(SurfacePixel(left, origin.x()), SurfacePixel(top, origin.y()));
    // Holding the current position leaves nothing pending, so ShowHeldPlace will not move the
    // sprite.
    if (place == pos())
        m_heldPlace.reset();
    else
        m_heldPlace = place;
}

void TSprite::ShowHeldPlace()
{
    if (!m_heldPlace)
        return;
    const QPoint place = *m_heldPlace;
    m_heldPlace.reset();
    move(place);
}

void TSprite::UpdateShow()
{
    show();
    raise();
    update();
}

bool TSprite::Event_MouseDown(std::int32_t x, std::int32_t y)
{
    // Mode 1 hands the press to the host for editing and starts no drag.
    if (m_host && m_host->SpriteMode() == 1) {
        m_host->SpriteEditRequested(Index);
        return false;
    }
    const TSprite* own = m_host ? m_host->SpriteOfBody(Index) : this;
    if (!own)
        own = this;
    DragIsOn = true;
    // The start is the press in screen pixels: the offset plus the screen corner of this body's
    // sprite.
    StartDragX = SaturatedInt32(std::int64_t{x} + own->Left());
    StartDragY = SaturatedInt32(std::int64_t{y} + own->Top());
    SelectedPlanet = Index;
    return DragIsOn;
}

bool TSprite::Event_MouseDragged(std::int32_t x, std::int32_t y)
{
    if (!DragIsOn)
        return false;
    TSprite* moved = m_host ? m_host->SpriteOfBody(SelectedPlanet) : this;
    const TSprite* own = m_host ? m_host->SpriteOfBody(Index) : this;
    if (!moved || !own)
        return false;
    // The new corner is the moved sprite's corner plus the pointer's movement since the last
    // event. With moved at 200, own at 100, x 5 and StartDragX 100, left is 200+100+5-100 = 205.
    const std::int32_t left
        = SaturatedInt32(std::int64_t{moved->Left()} + own->Left() + x - StartDragX);
    const std::int32_t top = SaturatedInt32(std::int64_t{moved->Top()} + own->Top() + y - StartDragY);
    moved->SetLeftTop(left, top);
    // Taken after the move, so the next event measures from this position.
    StartDragX = SaturatedInt32(std::int64_t{x} + own->Left());
    StartDragY = SaturatedInt32(std::int64_t{y} + own->Top());
    return false;
}

void TSprite::paintEvent(QPaintEvent* event)
{
    if (m_pict.isNull())
        return;
    QPainter painter(this);
    if (m_pict.size() != size()) {
        painter.drawImage(rect(), m_pict);
        return;
    }
    // Painting the transparent pixels would leave them as they are.
    for (const QRect& part : event->region().intersected(m_footprint))
        painter.drawImage(part.topLeft(), m_pict, part);
}

void TSprite::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RefreshFootprint();
}

void TSprite::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Fixed for the whole press: later moves are passed as the global pointer position minus this
    // corner, matching the local position the press used.
    m_pressOrigin = QPoint(Left(), Top());
    m_pressed = true;
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    event->accept();
}

void TSprite::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only while this sprite holds the press and the left button is down.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = event->globalPosition().toPoint();
    Event_MouseDragged(global.x() - m_pressOrigin.x(), global.y() - m_pressOrigin.y());
}

void TSprite::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& other) noexcept
{
    // Without the self check, release would hide and delete the very sprite being kept.
    if (this != &other) {
        release();
        m_sprite = other.m_sprite;
        other.m_sprite = nullptr;
    }
    return *this;
}

void OwnedSprite::reset(TSprite* sprite)
{
    release();
    m_sprite = sprite;
}

void OwnedSprite::release()
{
    if (TSprite* sprite = m_sprite.data()) {
        sprite->hide();
        // deleteLater leaves the deletion to the event loop, so a sprite inside one of its own
        // event handlers is not destroyed under it.
        sprite->deleteLater();
    }
    m_sprite = nullptr;
}
