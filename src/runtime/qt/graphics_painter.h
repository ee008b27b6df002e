#pragma once

#include "runtime/display/bitmap.h"
#include "runtime/display/graphics.h"
#include "runtime/text/text_field.h"

#include <QPainter>

namespace rt::qt {

// Painting of the leaf nodes in their own coordinates, at the painter's opacity.
void paintGraphics(QPainter& painter, const Graphics& graphics);
void paintBitmap(QPainter& painter, const Bitmap& bitmap);
// Text laid out by another engine than Qt's is not drawn.
void paintTextField(QPainter& painter, const TextField& field);

QColor toQColor(std::uint32_t rgb, double alpha = 1);

}  // namespace rt::qt
