#pragma once

#include "runtime/display/bitmap_data.h"
#include "runtime/display/display_object.h"

#include <memory>

namespace rt {

// A node that shows bitmap data at its own origin, one unit per pixel. Its
// presses go to its container.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr, bool smoothing = true);

    const std::shared_ptr<const BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<const BitmapData> data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on);

    bool isInteractive() const override { return false; }
    bool hitsContent(Point local) const override;

protected:
    Rect contentBounds(const Transform& toSpace) const override;

private:
    Rect localRect() const;

    std::shared_ptr<const BitmapData> _data;
    bool _smoothing;
};

}  // namespace rt
