/*
 * Builds the display trees that scroll list tests work on, with the child names "container",
 * "maskContainer", "sliderBar", "background" and "btnSlider". The shapes are really filled, so
 * that the clips have bounds of a known size.
 */
#include "support/scroll_list_clips.h"

#include "runtime/display/shape.h"

namespace hovrel::testing {
namespace {

// The x and y offsets go into the drawing; the shape's own position is left alone.
std::shared_ptr<rt::Shape> filled(const std::string& name, double x, double y, double width, double height) {
    auto shape = std::make_shared<rt::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0x4477AA);
    shape->graphics().drawRect(x, y, width, height);
    return shape;
}

}  // namespace

std::shared_ptr<rt::MovieClip> ScrollListClips::list(double maskWidth, double maskHeight, double originX,
                                                     double originY) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setName("list");
    auto container = std::make_shared<rt::Sprite>();
    container->setName("container");
    container->setPosition(originX, originY);
    auto mask = filled("maskContainer", 0, 0, maskWidth, maskHeight);
    // The mask is a sibling of the container, not its child, so it needs the same origin to line
    // up with it and does not move when the container does.
    mask->setPosition(originX, originY);
    container->setMask(mask);
    clip->addChild(container);
    clip->addChild(mask);
    return clip;
}

std::shared_ptr<rt::MovieClip> ScrollListClips::item(double width, double height) {
    auto clip = std::make_shared<rt::MovieClip>();
    // A width or height of zero or less gives an item clip without children, which draws nothing.
    if (width > 0 && height > 0) clip->addChild(filled("face", 0, 0, width, height));
    return clip;
}

std::shared_ptr<rt::MovieClip> ScrollListClips::sliderBar(bool horizontal, double length, double thumb) {
    auto bar = std::make_shared<rt::MovieClip>();
    bar->setName("sliderBar");
    // With length 200 and thumb 20, a horizontal bar's background is 200 × 20 and a vertical one's
    // is 20 × 200.
    bar->addChild(horizontal ? filled("background", 0, 0, length, thumb) : filled("background", 0, 0, thumb, length));
    auto knob = std::make_shared<rt::MovieClip>();
    knob->setName("btnSlider");
    knob->setTotalFrames(2);
    // The face is a timeline child of the two-frame knob, while the background and knob are plain
    // children of the one bar clip.
    knob->addTimelineChild(filled("face", 0, 0, thumb, thumb));
    bar->addChild(knob);
    return bar;
}

}  // namespace hovrel::testing
