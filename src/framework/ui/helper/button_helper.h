#pragma once

#include "framework/ui/panel_param.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace hovrel {

// Gives a drawn clip the behaviour of a one-state button without a component:
// frame 1, pressed frame 2, its caption (written when not empty) and a tap
// callback. Its state is kept on the clip ("cbClick", "enabled", "btnCaption").
class ButtonHelper {
public:
    using Callback = std::function<void(const std::shared_ptr<rt::MovieClip>& clip)>;

    static constexpr const char* CB_CLICK = "cbClick";
    static constexpr const char* BTN_CAPTION = "btnCaption";

    // The tap is registered only when `onClick` is given; `setting` may give a
    // "cursor" picture (a std::shared_ptr<rt::DisplayObject>). Nothing
    // (nullptr) for a missing clip.
    static std::shared_ptr<rt::MovieClip> make(const std::shared_ptr<rt::MovieClip>& clip, const std::string& caption,
                                               Callback onClick = nullptr, const PanelParam& setting = {});
    // The hand pointer while over the clip and, with a picture, the picture in
    // place of the system pointer.
    static void setCursor(const std::shared_ptr<rt::MovieClip>& clip, std::shared_ptr<rt::DisplayObject> cursor = nullptr);
    // Keeps the caption (also an empty one, which leaves the field's text) and
    // writes it when not empty.
    static void setCaption(const std::shared_ptr<rt::MovieClip>& clip, const std::string& caption);
    // Puts the clip's bottom edge on the screen's bottom edge plus `offset`
    // (its y becomes that edge less its height plus offset), at most `max`
    // when max is above 0.
    static void fixHeight(const std::shared_ptr<rt::MovieClip>& clip, double offset = 0, double max = 0);
    // As a tap, unless disabled.
    static void click(const std::shared_ptr<rt::MovieClip>& clip);
    static void enable(const std::shared_ptr<rt::MovieClip>& clip, bool gray = true);
    static void disable(const std::shared_ptr<rt::MovieClip>& clip, bool gray = true);

private:
    static void showNormal(rt::MovieClip& clip);
};

}  // namespace hovrel
