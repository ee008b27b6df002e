#include "runtime/assets/node_builder.h"

#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"

namespace rt {
namespace {

void draw(Graphics& graphics, const FigureSpec& figure) {
    if (figure.fill) {
        graphics.beginFill(figure.fill->color, figure.fill->alpha);
    } else {
        graphics.endFill();
    }
    if (figure.line) {
        graphics.lineStyle(figure.line->thickness, figure.line->color, figure.line->alpha);
    } else {
        graphics.noLine();
    }
    const Rect& r = figure.rect;
    switch (figure.kind) {
        case GraphicsItem::Kind::Rect: graphics.drawRect(r.x, r.y, r.width, r.height); break;
        case GraphicsItem::Kind::RoundRect:
            graphics.drawRoundRect(r.x, r.y, r.width, r.height, 2 * figure.radiusX, 2 * figure.radiusY);
            break;
        case GraphicsItem::Kind::Ellipse: graphics.drawEllipse(r.x, r.y, r.width, r.height); break;
        case GraphicsItem::Kind::Path:
            for (const auto& command : figure.path) {
                switch (command.kind) {
                    case PathCommand::Kind::MoveTo: graphics.moveTo(command.to.x, command.to.y); break;
                    case PathCommand::Kind::LineTo: graphics.lineTo(command.to.x, command.to.y); break;
                    case PathCommand::Kind::CurveTo:
                        graphics.curveTo(command.control.x, command.control.y, command.to.x, command.to.y);
                        break;
                }
            }
            break;
    }
    graphics.endFill();
}

std::shared_ptr<TextField> buildText(const TextSpec& spec) {
    auto field = std::make_shared<TextField>();
    field->setFormat(spec.format);
    field->setVerticalAlign(spec.verticalAlign);
    field->setType(spec.type);
    field->setMultiline(spec.multiline);
    field->setWordWrap(spec.wordWrap);
    field->setDisplayAsPassword(spec.password);
    field->setRestrict(spec.restrict);
    field->setMaxChars(spec.maxChars);
    field->setWidth(spec.width);
    field->setHeight(spec.height);
    field->setText(spec.text);
    return field;
}

std::shared_ptr<MovieClip> buildClip(const NodeSpec& spec) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(spec.frames);
    for (const auto& label : spec.labels) clip->addFrameLabel(label.name, label.frame);
    std::vector<std::shared_ptr<DisplayObject>> built;
    for (const auto& child : spec.children) {
        built.push_back(buildNode(*child));
        clip->addTimelineChild(built.back(), child->on);
    }
    for (std::size_t i = 0; i < spec.children.size(); ++i) {
        const std::string& maskName = spec.children[i]->mask;
        if (maskName.empty()) continue;
        for (const auto& candidate : built) {
            if (candidate->name() == maskName && candidate != built[i]) {
                built[i]->setMask(candidate);
                break;
            }
        }
    }
    clip->setMouseChildren(spec.mouseChildren);
    clip->setButtonMode(spec.buttonMode);
    return clip;
}

}  // namespace

std::shared_ptr<DisplayObject> buildNode(const NodeSpec& spec) {
    std::shared_ptr<DisplayObject> node;
    switch (spec.kind) {
        case NodeSpec::Kind::Clip: node = buildClip(spec); break;
        case NodeSpec::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            for (const auto& figure : spec.figures) draw(shape->graphics(), figure);
            node = shape;
            break;
        }
        case NodeSpec::Kind::Text: node = buildText(spec.text); break;
        case NodeSpec::Kind::Bitmap: node = std::make_shared<Bitmap>(spec.bitmap, spec.smoothing); break;
    }
    node->setName(spec.name);
    node->setPosition(spec.x, spec.y);
    node->setScaleX(spec.scaleX);
    node->setScaleY(spec.scaleY);
    node->setAlpha(spec.alpha);
    node->setVisible(spec.visible);
    if (spec.mouseEnabled) node->setMouseEnabled(*spec.mouseEnabled);
    node->setFilters(spec.filters);
    return node;
}

}  // namespace rt
