/*
 * Shows a picture at the pointer while it is over a clip. Roll-over places the picture on the
 * stage and starts following pointer moves; roll-out undoes both and restores the system pointer.
 */
#include "framework/ui/helper/pointer_picture.h"

#include "runtime/display/stage.h"

namespace hovrel {
namespace {

// Keeps the picture and stage of the current roll-over weakly, so that hide undoes the work on the
// same stage that show used.
struct PictureFollower {
    std::function<std::shared_ptr<rt::DisplayObject>()> picture;
    std::weak_ptr<rt::DisplayObject> shown;
    std::weak_ptr<rt::DisplayObject> stage;
    rt::EventListener follow;

    void show(rt::Event& event, rt::Stage& onStage) {
        auto current = picture ? picture() : nullptr;
        if (!current) return;
        // The picture lies right under the pointer; if it took input, it could take the pointer
        // from the clip and cause a roll-out.
        current->setMouseEnabled(false);
        current->setPosition(event.stageX(), event.stageY());
        onStage.addChild(current);
        onStage.setPointerVisible(false);
        onStage.addEventListener(rt::EventType::PointerMove, follow);
        shown = current;
        stage = onStage.shared_from_this();
    }

    void hide() {
        auto onStage = std::static_pointer_cast<rt::Stage>(stage.lock());
        auto current = shown.lock();
        // Forgetting the picture makes a second hide, or one with no show before it, do nothing.
        shown.reset();
        if (!onStage || !current) return;
        onStage->removeEventListener(rt::EventType::PointerMove, follow);
        onStage->removeChild(current);
        onStage->setPointerVisible(true);
    }
};

}  // namespace

void followWithPointerPicture(const std::shared_ptr<rt::DisplayObject>& clip,
                              std::function<std::shared_ptr<rt::DisplayObject>()> picture) {
    if (!clip) return;
    auto follower = std::make_shared<PictureFollower>();
    follower->picture = std::move(picture);
    std::weak_ptr<PictureFollower> weak = follower;
    // The follower owns this listener, so a strong reference back would form a cycle and neither
    // would be freed.
    follower->follow = rt::makeEventListener([weak](rt::Event& event) {
        auto self = weak.lock();
        if (auto current = self ? self->shown.lock() : nullptr) current->setPosition(event.stageX(), event.stageY());
    });
    // The clip's listeners own the follower.
    clip->addEventListener(rt::EventType::RollOver, [follower, node = std::weak_ptr(clip)](rt::Event& event) {
        auto self = node.lock();
        if (rt::Stage* stage = self ? self->stage() : nullptr) follower->show(event, *stage);
    });
    clip->addEventListener(rt::EventType::RollOut, [follower](rt::Event&) { follower->hide(); });
}

}  // namespace hovrel
