#pragma once

// Points, rectangles and the world-to-pixel scale in one include.
#include "geometry/RealToInt.h"
#include "geometry/TEchelle.h"
#include "geometry/TPt.h"
#include "geometry/TPtDbl.h"
#include "geometry/TRect.h"
#include "geometry/TRectDbl.h"
