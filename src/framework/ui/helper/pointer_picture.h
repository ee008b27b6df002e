#pragma once

#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}

namespace hovrel {

// Shows a picture in place of the system pointer while the pointer is over
// `clip`: at each roll-over the picture that `picture` gives (none: nothing
// happens) goes onto the clip's stage at the pointer, takes no input, follows
// the pointer and hides the system pointer; at the roll-out it leaves the
// stage and the system pointer shows again.
void followWithPointerPicture(const std::shared_ptr<rt::DisplayObject>& clip,
                              std::function<std::shared_ptr<rt::DisplayObject>()> picture);

}  // namespace hovrel
