/*
 * Connects the fixture's stage to the recording host, gives it its size and installs gesture
 * recognition, then offers builders for simple drawn nodes. The builders only create nodes; a test
 * has to add them to the stage before the pointer driver can press them.
 */
#include "support/ui_test.h"

#include "framework/ui/gesture/gesture_helper.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"

namespace hovrel::testing {

UiTest::UiTest() {
    stage->setHost(&host);
    stage->setSize(640, 920);
    GestureHelper::install(stage);
}

// The host member is declared after the stage and so is destroyed before it; detaching keeps the
// stage from holding a pointer to a host that is gone.
UiTest::~UiTest() { stage->setHost(nullptr); }

// The rectangle is drawn at the sprite's own origin, so x and y only place the sprite: a box at
// (10, 20) of size 30 × 40 covers x 10 to 40 and y 20 to 60 in its parent.
std::shared_ptr<rt::Sprite> UiTest::box(const std::string& name, double x, double y, double w, double h) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setName(name);
    sprite->setPosition(x, y);
    auto fill = std::make_shared<rt::Shape>();
    fill->graphics().beginFill(0x3366AA);
    fill->graphics().drawRect(0, 0, w, h);
    sprite->addChild(fill);
    return sprite;
}

// The caption is added after the background and so is drawn over it. Without a caption there is no
// "tfCaption" child at all, which captionOf reports.
std::shared_ptr<rt::MovieClip> UiTest::buttonClip(const std::string& name, int frames, bool withCaption,
                                                   const std::string& drawnCaption) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setName(name);
    clip->setTotalFrames(frames);
    auto background = std::make_shared<rt::Shape>();
    background->graphics().beginFill(0x2266CC);
    background->graphics().drawRect(0, 0, 100, 88);
    clip->addTimelineChild(background);
    if (withCaption) {
        auto caption = std::make_shared<rt::TextField>();
        caption->setName("tfCaption");
        caption->setWidth(100);
        caption->setHeight(40);
        caption->setText(drawnCaption);
        clip->addTimelineChild(caption);
    }
    return clip;
}

std::string UiTest::captionOf(const rt::DisplayObjectContainer& clip) {
    auto field = clip.getChildAs<rt::TextField>("tfCaption");
    // The marker text tells a missing field from a field whose text is empty.
    return field ? field->text() : "<no caption field>";
}

}  // namespace hovrel::testing
