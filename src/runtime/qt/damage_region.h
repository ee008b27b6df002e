#pragma once

#include "runtime/display/geometry.h"

#include <QRegion>

#include <vector>

namespace rt::qt {

// The device pixels that cover `damage` (stage rectangles, as
// Stage::takeDamage gives them) at `scale` pixels per stage unit.
QRegion damageRegion(const std::vector<Rect>& damage, double scale = 1);

}  // namespace rt::qt
