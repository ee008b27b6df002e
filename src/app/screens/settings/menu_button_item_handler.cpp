/*
 * Builds a menu row around one button: the order value places the row, its surface is made from
 * the class name on request, and a tap reaches tapped() only while the row counts as open.
 */
#include "app/screens/settings/menu_button_item_handler.h"

#include "framework/assets/asset_helper.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

MenuButtonItemHandler::MenuButtonItemHandler(std::int64_t order, std::string className, int states)
    : _button(std::make_shared<ButtonHandler>(BUTTON, states)) {
    setOrder(order);
    setItemSurfaceHandler([className = std::move(className)](const ClipCallback& cb) {
        AssetHelper::makeMovieClipInternel(className, {},
                                           [cb](const std::shared_ptr<rt::MovieClip>& clip, const std::any&) { cb(clip); });
    });
    _button
        ->setClickHandler([this](int state) {
            // Asked at the tap, not at construction, because the screen may have closed since.
            if (isOpen()) tapped(state);
        })
        .attach(*this);
}

MenuButtonItemHandler& MenuButtonItemHandler::setGuard(Guard open) {
    _open = std::move(open);
    return *this;
}

MenuButtonItemHandler::~MenuButtonItemHandler() = default;

}  // namespace hovrel
