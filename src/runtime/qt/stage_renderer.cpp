/*
 * Walks a display tree depth first and paints it. drawNode skips what cannot show, places the
 * painter, applies the mask and passes the node to drawContent, or to drawFiltered when it has
 * filters; both lead back to drawNode for the children of a container. Position, scale and clip
 * live in the painter's state, saved and restored around a node. Opacity travels as an argument
 * instead, because QPainter::setOpacity replaces the value rather than multiplying it.
 */
#include "runtime/qt/stage_renderer.h"

#include "runtime/display/bitmap.h"
#include "runtime/display/display_object_container.h"
#include "runtime/display/shape.h"
#include "runtime/qt/filter_effects.h"
#include "runtime/qt/graphics_painter.h"
#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>

namespace rt::qt {
namespace {

// Bounds leave out how far a stroke or an antialiased edge reaches past them.
constexpr double CULL_MARGIN = 4;

// Whether nothing of the node, about to be placed in the painter's
// coordinates, can show inside the painter's clip. A node without known
// bounds is drawn.
bool outsideClip(const QPainter& painter, const DisplayObject& node) {
    // Without a clip nothing is culled here, even far off the device.
    if (!painter.hasClipping()) return false;
    const Rect local = node.getBounds(&node);
    if (local.isEmpty()) return false;
    // The margin is in the node's own units and scales with it: at a scaleX of 0.5, the 4 units
    // reach 2 units in the parent's coordinates.
    const Rect reach = local.adjusted(CULL_MARGIN);
    // Must match the translate and scale in drawNode. The scale acts on a point first: with x 5
    // and scaleX 2, a local 10 lands at 25.
    const QTransform placement = QTransform::fromTranslate(node.x(), node.y()).scale(node.scaleX(), node.scaleY());
    return !painter.clipBoundingRect().intersects(placement.mapRect(QRectF(reach.x, reach.y, reach.width, reach.height)));
}

}  // namespace

void StageRenderer::render(QPainter& painter, const Stage& stage) const {
    painter.fillRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()), toQColor(stage.color()));
    for (const auto& child : stage.children()) drawNode(painter, *child, 1);
}

void StageRenderer::render(QPainter& painter, const Stage& stage, const QRegion& region) const {
    painter.save();
    // Intersecting keeps a clip the caller has set. The clip also lets outsideClip skip nodes that
    // do not touch the region.
    painter.setClipRegion(region, Qt::IntersectClip);
    render(painter, stage);
    painter.restore();
}

void StageRenderer::renderNode(QPainter& painter, const DisplayObject& node) const { drawNode(painter, node, 1); }

void StageRenderer::drawNode(QPainter& painter, const DisplayObject& node, double opacity) const {
    // A mask is not drawn itself; it only gives the clip of the node it masks.
    if (!node.visible() || node.isMask() || node.scaleX() == 0 || node.scaleY() == 0) return;
    // The node's own alpha is clamped before it is multiplied: 1.5 under a parent at 0.5 gives
    // 0.5, not 0.75.
    const double alpha = std::clamp(node.alpha(), 0.0, 1.0) * opacity;
    if (alpha <= 0) return;
    // This has to come before the painter moves, since the clip is compared in the parent's
    // coordinates.
    if (outsideClip(painter, node)) return;
    painter.save();
    painter.translate(node.x(), node.y());
    painter.scale(node.scaleX(), node.scaleY());
    bool drawn = true;
    if (node.mask()) {
        // The mask's bounds are taken in this node's coordinates, so the clip is set after the
        // painter has been placed. An empty mask hides the node and all it holds.
        const Rect clip = node.mask()->getBounds(&node);
        painter.setClipRect(QRectF(clip.x, clip.y, clip.width, clip.height), Qt::IntersectClip);
        drawn = !clip.isEmpty();
    }
    if (drawn) {
        if (node.filters().empty()) {
            drawContent(painter, node, alpha);
        } else {
            drawFiltered(painter, node, alpha);
        }
    }
    painter.restore();
}

void StageRenderer::drawContent(QPainter& painter, const DisplayObject& node, double opacity) const {
    painter.setOpacity(opacity);
    if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
        paintGraphics(painter, shape->graphics());
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        paintBitmap(painter, *bitmap);
    } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        paintTextField(painter, *field);
    } else if (node.isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) drawNode(painter, *child, opacity);
    }
}

// Draws the node into an image layer in device pixels, filters the layer and
// puts it on the painter's device at the node's opacity.
void StageRenderer::drawFiltered(QPainter& painter, const DisplayObject& node, double opacity) const {
    const Rect local = node.getBounds(&node);
    if (local.isEmpty()) return;
    const QTransform device = painter.deviceTransform();
    // One factor for both axes, the root of the area's growth: a scale of 2 by 8 has determinant
    // 16 and gives 4.
    const double scale = std::sqrt(std::abs(device.determinant()));
    int margin = 0;
    // Margins add up because a filter can spread what the one before it has already spread.
    for (const auto& filter : node.filters()) margin += filterMargin(filter, scale);
    // The device in pixels (generously: however the device counts its size),
    // so that a node far off the device makes no huge layer.
    const qreal ratio = painter.device()->devicePixelRatio();
    const QRect deviceBounds(0, 0, static_cast<int>(std::ceil(painter.device()->width() * ratio)),
                             static_cast<int>(std::ceil(painter.device()->height() * ratio)));
    // The device bounds are widened by the margin too, so that content just outside the device
    // still contributes what its filters spread into view.
    const QRect area = device.mapRect(QRectF(local.x, local.y, local.width, local.height))
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(deviceBounds.adjusted(-margin, -margin, margin, margin));
    if (area.isEmpty()) return;

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        // The shift comes after the device transform and brings the area's corner to the layer's
        // origin: with the area at (30, 20), device pixel (35, 26) becomes layer pixel (5, 6).
        layerPainter.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        // Drawn at full opacity, since the node's alpha is applied once, when the finished layer
        // is put on the device.
        drawContent(layerPainter, node, 1);
    }
    for (const auto& filter : node.filters()) applyFilter(layer, filter, scale);

    // The layer holds device pixels while the painter, its transform reset, counts in logical
    // ones. At ratio 2 an area at x 30 is drawn at 15, and layer pixels match device pixels one to
    // one.
    layer.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(area.x() / ratio, area.y() / ratio), layer);
    painter.restore();
}

}  // namespace rt::qt
