/*
 * Scales each damage rectangle, rounds it outward to whole pixels and unites them, so partly
 * covered pixels count too.
 */
#include "runtime/qt/damage_region.h"

#include <QRectF>

namespace rt::qt {

QRegion damageRegion(const std::vector<Rect>& damage, double scale) {
    QRegion region;
    for (const Rect& r : damage) region += QRectF(r.x * scale, r.y * scale, r.width * scale, r.height * scale).toAlignedRect();
    return region;
}

}  // namespace rt::qt
