#pragma once

#include "geometry/TPt.h"

#include <cstdint>

class TRectDbl;
class TEchelle;

// A rectangle in window pixels given by two corners. No order of the corners
// is enforced: width and height are plain differences and may be zero or
// negative, which is how an empty intersection shows.
class TRect {
public:
    TPt LeftTop;
    TPt RightBottom;

    std::int32_t Width() const;
    std::int32_t Height() const;
    void Set(const TPt& a, const TPt& b);
    void Set(const TRect& r);
    TRect InterRect(const TRect& r) const;
    // Within r, shared edges included.
    bool IsInsideRect(const TRect& r) const;
    TRect UnionRect(const TRect& r) const;
    // Fills (left, top, width, height) in the painter's current brush.
    template <class Painter>
    void FillRect(Painter& g) const
    {
        g.fillRect(LeftTop.x, LeftTop.y, Width(), Height(), g.brush());
    }
    void Set(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void Create();
    // Same size, wherever they are.
    bool IsEgalTo(const TRect& r) const;
    void SetRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    // Any corner coordinate differs.
    bool NotTheSameAs(const TRect& r) const;
    TRectDbl GetRectInUserUnit(const TEchelle& e) const;

    bool operator==(const TRect& r) const { return !NotTheSameAs(r); }
};
