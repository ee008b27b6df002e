/*
 * Draws shapes, bitmaps and text fields through a QPainter whose transform and opacity the caller
 * has set. paintGraphics and paintBitmap leave their pen, brush or render hints changed on the
 * painter, while paintTextField saves and restores its state because it also narrows the clip.
 * Colours pass through toQColor, except bitmap pixels, which are drawn directly.
 */
#include "runtime/qt/graphics_painter.h"

#include "runtime/qt/qt_text_engine.h"

#include <QPainterPath>

#include <algorithm>

namespace rt::qt {
namespace {

constexpr std::uint32_t SELECTION_COLOUR = 0x2F6FEB;
constexpr double SELECTION_ALPHA = 0.3;

QPainterPath pathOf(const std::vector<PathCommand>& commands) {
    QPainterPath path;
    // With the odd-even rule, a contour inside another cuts a hole, whichever way the two are
    // wound.
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& command : commands) {
        switch (command.kind) {
            case PathCommand::Kind::MoveTo: path.moveTo(command.to.x, command.to.y); break;
            case PathCommand::Kind::LineTo: path.lineTo(command.to.x, command.to.y); break;
            case PathCommand::Kind::CurveTo: path.quadTo(command.control.x, command.control.y, command.to.x, command.to.y); break;
        }
    }
    return path;
}

}  // namespace

QColor toQColor(std::uint32_t rgb, double alpha) {
    QColor colour(QRgb(rgb & 0xFFFFFF));
    // setAlphaF accepts only 0 to 1, so other values are clamped first.
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

void paintGraphics(QPainter& painter, const Graphics& graphics) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& item : graphics.items()) {
        // Brush and pen are set for each item, even to none, since the painter would otherwise
        // keep those of the item before.
        painter.setBrush(item.fill ? QBrush(toQColor(item.fill->color, item.fill->alpha)) : QBrush(Qt::NoBrush));
        if (item.line) {
            QPen pen(toQColor(item.line->color, item.line->alpha), item.line->thickness);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        const QRectF rect(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
        switch (item.kind) {
            case GraphicsItem::Kind::Rect: painter.drawRect(rect); break;
            case GraphicsItem::Kind::RoundRect: painter.drawRoundedRect(rect, item.radiusX, item.radiusY); break;
            case GraphicsItem::Kind::Ellipse: painter.drawEllipse(rect); break;
            case GraphicsItem::Kind::Path: painter.drawPath(pathOf(item.path)); break;
        }
    }
}

void paintBitmap(QPainter& painter, const Bitmap& bitmap) {
    const auto& data = bitmap.bitmapData();
    // The image below borrows this memory, with rows packed at four bytes a pixel, so the pixels
    // must stay in place until drawImage returns.
    if (!data || data->width() == 0 || data->height() == 0) return;
    // The pixels are 0xAARRGGBB words, which is what QImage's ARGB32 holds: no copy.
    const QImage image(reinterpret_cast<const uchar*>(data->pixels().data()), data->width(), data->height(),
                       data->width() * 4, QImage::Format_ARGB32);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, bitmap.smoothing());
    painter.drawImage(QPointF(0, 0), image);
}

void paintTextField(QPainter& painter, const TextField& field) {
    painter.save();
    // Intersecting keeps any clip the caller set; replacing it could let text show outside an
    // enclosing mask.
    painter.setClipRect(QRectF(0, 0, field.boxWidth(), field.boxHeight()), Qt::IntersectClip);
    // Selection goes first so that the glyphs are drawn over it.
    for (const Rect& r : field.selectionRects()) {
        painter.fillRect(QRectF(r.x, r.y, r.width, r.height), toQColor(SELECTION_COLOUR, SELECTION_ALPHA));
    }
    const TextLayout& layout = field.layout();
    const QColor colour = toQColor(field.textColor());
    // Only Qt's layout carries lines that Qt can draw. With another one the selection, composition
    // underline and caret still appear.
    if (const auto* qtLayout = dynamic_cast<const QtTextLayout*>(&layout)) {
        painter.setPen(colour);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            const Point origin = field.lineOrigin(line);
            // QTextLine::draw adds the line's own position to the point given, so `line.y` is
            // taken off to avoid counting it twice.
            qtLayout->qtLine(i).draw(&painter, QPointF(origin.x, origin.y - line.y));
        }
    }
    if (field.compositionEnd() > field.compositionBegin()) {
        for (const auto& line : layout.lines) {
            const std::size_t from = std::max(field.compositionBegin(), line.begin);
            const std::size_t to = std::min(field.compositionEnd(), line.end);
            if (from >= to) continue;
            const Point origin = field.lineOrigin(line);
            const double y = origin.y + line.ascent + 2;
            // `caretX` is indexed from the start of its line, so text positions are made relative
            // to `line.begin`.
            painter.fillRect(QRectF(origin.x + line.caretX[from - line.begin], y,
                                    line.caretX[to - line.begin] - line.caretX[from - line.begin], 1.5),
                             colour);
        }
    }
    if (field.caretShown()) {
        const Rect caret = field.caretRect();
        painter.fillRect(QRectF(caret.x, caret.y, caret.width, caret.height), colour);
    }
    painter.restore();
}

}  // namespace rt::qt
