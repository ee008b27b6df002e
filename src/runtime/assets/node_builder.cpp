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

std::shared_ptr<TextField> buildText(const TextSpec& nodeSpec) {
    auto field = std::make_shared<TextField>();
    field->setFormat(nodeSpec.format);
    field->setVerticalAlign(nodeSpec.verticalAlign);
    field->setType(nodeSpec.type);
    field->setMultiline(nodeSpec.multiline);
    field->setWordWrap(nodeSpec.wordWrap);
    field->setDisplayAsPassword(nodeSpec.password);
    field->setRestrict(nodeSpec.restrict);
    field->setMaxChars(nodeSpec.maxChars);
    field->setWidth(nodeSpec.width);
    field->setHeight(nodeSpec.height);
    field->setText(nodeSpec.text);
    return field;
}

std::shared_ptr<MovieClip> buildClip(const NodeSpec& nodeSpec) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(nodeSpec.frames);
    for (const auto& label : nodeSpec.labels) clip->addFrameLabel(label.name, label.frame);
    std::vector<std::shared_ptr<DisplayObject>> built;
    for (const auto& child : nodeSpec.children) {
        built.push_back(buildNode(*child));
        clip->addTimelineChild(built.back(), child->on);
    }
    for (std::size_t i = 0; i < nodeSpec.children.size(); ++i) {
        const std::string& maskName = nodeSpec.children[i]->mask;
        if (maskName.empty()) continue;
        for (const auto& candidate : built) {
            if (candidate->name() == maskName && candidate != built[i]) {
                built[i]->setMask(candidate);
                break;
            }
        }
    }
    clip->setMouseChildren(nodeSpec.mouseChildren);
    clip->setButtonMode(nodeSpec.buttonMode);
    return clip;
}

}  // namespace

std::shared_ptr<DisplayObject> buildNode(const NodeSpec& nodeSpec) {
    std::shared_ptr<DisplayObject> node;
    switch (nodeSpec.kind) {
        case NodeSpec::Kind::Clip: node = buildClip(nodeSpec); break;
        case NodeSpec::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            for (const auto& figure : nodeSpec.figures) draw(shape->graphics(), figure);
            node = shape;
            break;
        }
        case NodeSpec::Kind::Text: node = buildText(nodeSpec.text); break;
        case NodeSpec::Kind::Bitmap: node = std::make_shared<Bitmap>(nodeSpec.bitmap, nodeSpec.smoothing); break;
    }
    node->setName(nodeSpec.name);
    node->setPosition(nodeSpec.x, nodeSpec.y);
    node->setScaleX(nodeSpec.scaleX);
    node->setScaleY(nodeSpec.scaleY);
    node->setAlpha(nodeSpec.alpha);
    node->setVisible(nodeSpec.visible);
    if (nodeSpec.mouseEnabled) node->setMouseEnabled(*nodeSpec.mouseEnabled);
    node->setFilters(nodeSpec.filters);
    return node;
}

}  // namespace rt
