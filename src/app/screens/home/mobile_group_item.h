#pragma once

#include "framework/subscribe/publisher.h"

#include <functional>
#include <memory>

namespace rt {
class MovieClip;
}

namespace hovrel {

class MobileGroup;

// One row of a home screen's group list: a "MobileGroupItem" clip showing the
// group's name, its member count, how many members are on and off, and the
// group's on-state on all three buttons. It keeps its group record and its
// own update listener, which shows the counts again when the group or one of
// its member relays changes. The on and off buttons switch the whole group;
// the gestures on the setting button go to the screen.
class MobileGroupItem : public std::enable_shared_from_this<MobileGroupItem> {
public:
    static constexpr const char* CLASS_NAME = "MobileGroupItem";
    static constexpr const char* ORDER = "order";

    struct Gestures {
        std::function<void(const std::shared_ptr<MobileGroup>& group)> tap;
        // Receives the on-state that the row shows.
        std::function<void(const std::shared_ptr<MobileGroup>& group, int state)> doubleTap;
        std::function<void(const std::shared_ptr<MobileGroup>& group)> press;
    };

    // Makes the row's clip (with `order` as its sort key), shows the counts
    // and installs the update listener.
    static std::shared_ptr<MobileGroupItem> make(std::shared_ptr<MobileGroup> group, int order, Gestures gestures);
    ~MobileGroupItem();

    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    const std::shared_ptr<MobileGroup>& group() const { return _group; }
    // Stops following the records.
    void uninstall();
    void showOnState();

private:
    explicit MobileGroupItem(std::shared_ptr<MobileGroup> group);
    void makeButtons(Gestures gestures);
    void onRecordUpdate(const GameMessage& message);

    std::shared_ptr<MobileGroup> _group;
    std::shared_ptr<rt::MovieClip> _clip;
    MessageCallback _onUpdate;
};

// The row that adds a mobile group: a "MobileGroupAddItem" clip, one button,
// sorted last (ORDER).
struct MobileGroupAddItem {
    static constexpr const char* CLASS_NAME = "MobileGroupAddItem";
    static constexpr int ORDER = 999999;

    static std::shared_ptr<rt::MovieClip> make(std::function<void()> onTap);
};

}  // namespace hovrel
