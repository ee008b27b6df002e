/*
 * Draws a stage, its changed parts or a single node into a QImage, by preparing a painter and
 * handing it to a StageRenderer.
 */
#include "runtime/qt/render_to_image.h"

#include "runtime/qt/damage_region.h"
#include "runtime/qt/stage_renderer.h"

#include <QPainter>

#include <cmath>

namespace rt::qt {

QImage renderToImage(const Stage& stage, double scale) {
    // Rounding up keeps a partly covered last row or column: 101 units at scale 1.5 make 151.5, so
    // 152 pixels.
    QImage image(static_cast<int>(std::ceil(stage.stageWidth() * scale)), static_cast<int>(std::ceil(stage.stageHeight() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    StageRenderer().render(painter, stage);
    return image;
}

void renderDamage(QImage& image, const Stage& stage, const std::vector<Rect>& damage, double scale) {
    if (damage.empty()) return;
    QPainter painter(&image);
    // The clip is set before the painter is scaled, so the region counts in image pixels; that is
    // why damageRegion gets the scale. Pixels outside it keep the earlier drawing.
    painter.setClipRegion(damageRegion(damage, scale));
    painter.scale(scale, scale);
    StageRenderer().render(painter, stage);
}

QImage renderToImage(const DisplayObject& node, int width, int height, std::uint32_t background) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    QPainter painter(&image);
    StageRenderer().renderNode(painter, node);
    return image;
}

}  // namespace rt::qt
