/*
 * Shows pixel data as a rectangle at the node's origin. The setters report a change to the stage
 * before they store it, while the old data still gives the area drawn so far.
 */
#include "runtime/display/bitmap.h"

namespace rt {

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<const BitmapData> data) {
    // Pointers are compared, not pixels.
    if (data == _data) return;
    invalidate();
    _data = std::move(data);
}

void Bitmap::setSmoothing(bool on) {
    if (on == _smoothing) return;
    invalidate();
    _smoothing = on;
}

Rect Bitmap::localRect() const {
    if (!_data) return {};
    return {0, 0, double(_data->width()), double(_data->height())};
}

bool Bitmap::hitsContent(Point local) const { return localRect().contains(local); }

Rect Bitmap::contentBounds(const Transform& toSpace) const {
    const Rect rect = localRect();
    return rect.isEmpty() ? Rect{} : toSpace.map(rect);
}

}  // namespace rt
