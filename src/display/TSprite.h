#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <optional>

class TSprite;

// What a sprite needs of the window that holds the bodies: the mode (a press
// drags in the introduction and asks for the body editor in a run), the
// sprite of another body, and where to send the editor request.
class SpriteHost {
public:
    virtual ~SpriteHost() = default;
    virtual std::int32_t SpriteMode() const = 0;
    virtual TSprite* SpriteOfBody(std::int32_t index) const = 0;
    virtual void SpriteEditRequested(std::int32_t index) = 0;
};

// The picture of one body floating over the drawing surface: a child widget
// of the surface that paints its picture with alpha, so the sky shows
// through the transparent corners. Its position is read and written in
// screen pixels (Left, Top) so that placement, drag and hit-testing all work
// in one coordinate system whatever the window's place on the screen.
class TSprite : public QWidget {
    Q_OBJECT
public:
    TSprite(QWidget* surface, SpriteHost* host, int left, int top, int width, int height);
    ~TSprite() override;

    bool DragIsOn = false;
    std::int32_t StartDragX = 0;
    std::int32_t StartDragY = 0;
    std::int32_t SelectedPlanet = 0;
    std::int32_t Index = 0;
    bool KeepCDG = true;
    bool KeepQMV = true;

    // The picture shown; its alpha channel is the mask.
    void SetPict(const QImage& pict);
    const QImage& Pict() const { return m_pict; }
    // Where painting the picture changes anything, in the sprite's pixels.
    const QRegion& Footprint() const { return m_footprint; }

    std::int32_t Left() const;
    std::int32_t Top() const;
    void SetLeft(std::int32_t left);
    void SetTop(std::int32_t top);
    void SetLeftTop(std::int32_t left, std::int32_t top);
    // A run moves a sprite every step but the screen shows it once a frame:
    // the screen place the sprite goes to when ShowHeldPlace is called. Any
    // other placing drops the held place. surfaceOrigin is the surface's
    // screen place, the same for every sprite of a step.
    void HoldLeftTop(std::int32_t left, std::int32_t top, const QPoint& surfaceOrigin);
    void ShowHeldPlace();

    // Shows the sprite with its picture where it stands.
    void UpdateShow();

    // A press at (x, y) pixels of the sprite: in a run it asks for the body
    // editor and declines (false); otherwise it starts a drag (true).
    bool Event_MouseDown(std::int32_t x, std::int32_t y);
    // The pointer at (x, y), measured from where the sprite stood when the
    // button went down, so that the picture keeps up with the pointer.
    bool Event_MouseDragged(std::int32_t x, std::int32_t y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint surfaceOrigin() const;
    void RefreshFootprint();

    SpriteHost* m_host;
    QImage m_pict;
    QRegion m_footprint;
    std::optional<QPoint> m_heldPlace;
    QPoint m_pressOrigin;
    bool m_pressed = false;
};

// Owns one sprite for a body record: when the record lets go of it the
// sprite is hidden at once and deleted once control is back in the event
// loop, so a sprite may be replaced from inside its own mouse handler. If the
// surface has already deleted it, there is nothing left to do.
class OwnedSprite {
public:
    OwnedSprite() = default;
    explicit OwnedSprite(TSprite* sprite) : m_sprite(sprite) {}
    ~OwnedSprite() { release(); }
    OwnedSprite(OwnedSprite&& other) noexcept : m_sprite(other.m_sprite) { other.m_sprite = nullptr; }
    OwnedSprite& operator=(OwnedSprite&& other) noexcept;
    OwnedSprite(const OwnedSprite&) = delete;
    OwnedSprite& operator=(const OwnedSprite&) = delete;

    TSprite* get() const { return m_sprite.data(); }
    TSprite* operator->() const { return m_sprite.data(); }
    explicit operator bool() const { return !m_sprite.isNull(); }
    void reset(TSprite* sprite = nullptr);

private:
    void release();
    QPointer<TSprite> m_sprite;
};
