#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"

#include <QImage>

#include <vector>

namespace rt::qt {

// The stage as the window would show it, `scale` image pixels per stage unit.
QImage renderToImage(const Stage& stage, double scale = 1);
// Draws again, on an image that shows `stage` as it was at the last drawing,
// what changed since then (Stage::takeDamage), as the window does.
void renderDamage(QImage& image, const Stage& stage, const std::vector<Rect>& damage, double scale = 1);
// A node at its own placement on an image of width × height over `background`
// (0xAARRGGBB; transparent by default).
QImage renderToImage(const DisplayObject& node, int width, int height, std::uint32_t background = 0);

}  // namespace rt::qt
