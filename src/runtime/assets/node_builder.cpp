/*
 * Turns a blueprint tree into live display objects by recursion: buildNode picks the builder for
 * the node's kind, and buildClip calls buildNode again for each child. The properties common to
 * all kinds are set after the kind's own builder returns. A child therefore has its name by the
 * time its parent clip matches mask names. Blueprints are only read, so one can serve for many
 * trees.
 */
#include "runtime/assets/node_builder.h"

#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"

namespace rt {
namespace {

// One Graphics takes all figures of a shape in turn, so both the fill and the line are set or
// cleared each time; otherwise a figure without one could be drawn in the style of the figure
// before it.
void draw(Graphics& graphics, const FigureBlueprint& figure) {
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
            // The blueprint holds radii and the call gets twice their value: radii of 5 and 3 are
            // passed as 10 and 6.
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

std::shared_ptr<TextField> buildText(const TextBlueprint& blueprint) {
    auto field = std::make_shared<TextField>();
    field->setFormat(blueprint.format);
    field->setVerticalAlign(blueprint.verticalAlign);
    field->setType(blueprint.type);
    field->setMultiline(blueprint.multiline);
    field->setWordWrap(blueprint.wordWrap);
    field->setDisplayAsPassword(blueprint.password);
    field->setRestrict(blueprint.restrict);
    field->setMaxChars(blueprint.maxChars);
    field->setWidth(blueprint.width);
    field->setHeight(blueprint.height);
    // Set last, when the field already has its format, restriction, length limit and size.
    field->setText(blueprint.text);
    return field;
}

std::shared_ptr<MovieClip> buildClip(const NodeBlueprint& blueprint) {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(blueprint.frames);
    for (const auto& label : blueprint.labels) clip->addFrameLabel(label.name, label.frame);
    // Runs parallel to blueprint.children: built[i] is the object made from children[i], which the
    // mask pass below relies on. Child pointers must not be null, as they are dereferenced
    // unchecked.
    std::vector<std::shared_ptr<DisplayObject>> built;
    for (const auto& child : blueprint.children) {
        built.push_back(buildNode(*child));
        clip->addTimelineChild(built.back(), child->on);
    }
    // Masks need a second pass because a node may name a sibling that comes after it: with
    // children "a" (mask "b") and "b", there is no "b" yet while "a" is being built. Among
    // siblings of the same name the first one wins, a node is never its own mask, and a name that
    // matches nothing leaves the node unmasked.
    for (std::size_t i = 0; i < blueprint.children.size(); ++i) {
        const std::string& maskName = blueprint.children[i]->mask;
        if (maskName.empty()) continue;
        for (const auto& candidate : built) {
            if (candidate->name() == maskName && candidate != built[i]) {
                built[i]->setMask(candidate);
                break;
            }
        }
    }
    clip->setMouseChildren(blueprint.mouseChildren);
    clip->setButtonMode(blueprint.buttonMode);
    return clip;
}

}  // namespace

std::shared_ptr<DisplayObject> buildNode(const NodeBlueprint& blueprint) {
    std::shared_ptr<DisplayObject> node;
    switch (blueprint.kind) {
        case NodeBlueprint::Kind::Clip: node = buildClip(blueprint); break;
        case NodeBlueprint::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            for (const auto& figure : blueprint.figures) draw(shape->graphics(), figure);
            node = shape;
            break;
        }
        case NodeBlueprint::Kind::Text: node = buildText(blueprint.text); break;
        case NodeBlueprint::Kind::Bitmap: node = std::make_shared<Bitmap>(blueprint.bitmap, blueprint.smoothing); break;
    }
    node->setName(blueprint.name);
    node->setPosition(blueprint.x, blueprint.y);
    node->setScaleX(blueprint.scaleX);
    node->setScaleY(blueprint.scaleY);
    node->setAlpha(blueprint.alpha);
    node->setVisible(blueprint.visible);
    // An unset value leaves whatever the new object starts with, which is why this property is
    // optional in the blueprint.
    if (blueprint.mouseEnabled) node->setMouseEnabled(*blueprint.mouseEnabled);
    node->setFilters(blueprint.filters);
    return node;
}

}  // namespace rt
