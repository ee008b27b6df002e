/*
 * Builds a list row from two parts: a maker that creates the row's clip on request, and a button
 * attached to the row as a component. A tap passes the guard before it reaches the subclass's
 * `tapped`.
 */
#include "app/components/button_item_handler.h"

#include "framework/assets/asset_helper.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

ButtonItemHandler::ButtonItemHandler(std::int64_t order, std::string className, std::string buttonInstance, int states)
    : _button(std::make_shared<ButtonHandler>(std::move(buttonInstance), states)) {
    setOrder(order);
    // Both lambdas hold what they need by value, so neither refers to this row when the clip
    // arrives late.
    setItemSurfaceHandler([className = std::move(className)](const ClipCallback& cb) {
        AssetHelper::makeMovieClipInternel(className, {},
                                           [cb](const std::shared_ptr<rt::MovieClip>& clip, const std::any&) { cb(clip); });
    });
    _button
        ->setClickHandler([this](int state) {
            if (isOpen()) tapped(state);
        })
        .attach(*this);
}

ButtonItemHandler::~ButtonItemHandler() = default;

ButtonItemHandler& ButtonItemHandler::setGuard(Guard open) {
    _open = std::move(open);
    return *this;
}

}  // namespace hovrel
