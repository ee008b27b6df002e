#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"

#include <QPainter>

namespace rt::qt {

// Draws a display tree with QPainter: shapes as vector figures, bitmaps, text
// fields as laid out by the Qt text engine (with their selection, caret and
// composition), masks as clip rectangles, and filters on an image layer of
// the filtered node. Alpha is clamped to 0..1 here and multiplies down the
// tree. A node whose bounds lie wholly outside the painter's clip is skipped
// with all it holds.
class StageRenderer {
public:
    // The stage's colour, then its children.
    void render(QPainter& painter, const Stage& stage) const;
    // The same within `region` only (in the painter's coordinates), over what
    // the painter's device holds outside it.
    void render(QPainter& painter, const Stage& stage, const QRegion& region) const;
    // A node at its own placement in the painter's coordinates.
    void renderNode(QPainter& painter, const DisplayObject& node) const;

private:
    void drawNode(QPainter& painter, const DisplayObject& node, double opacity) const;
    void drawContent(QPainter& painter, const DisplayObject& node, double opacity) const;
    void drawFiltered(QPainter& painter, const DisplayObject& node, double opacity) const;
};

}  // namespace rt::qt
