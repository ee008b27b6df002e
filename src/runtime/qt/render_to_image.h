#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"

#include <QImage>

namespace rt::qt {

// The stage as the window would show it, `scale` image pixels per stage unit.
QImage renderToImage(const Stage& stage, double scale = 1);
// A node at its own placement on an image of width × height over `background`
// (0xAARRGGBB; transparent by default).
QImage renderToImage(const DisplayObject& node, int width, int height, std::uint32_t background = 0);

}  // namespace rt::qt
