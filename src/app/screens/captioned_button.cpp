/*
 * Wires a captioned button into a panel in one chained call; the caption is translated once, at
 * attachment, so a later language change needs a new caption.
 */
#include "app/screens/captioned_button.h"

#include "app/managers/language_manager.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/panel_handler.h"

#include <memory>
#include <utility>

namespace hovrel {

void attachCaptionedButton(PanelHandler& panel, const char* instance, const char* captionKey, std::function<void()> onTap) {
    std::make_shared<ButtonHandler>(instance)
        ->setCaption(LanguageManager::singleton().translate(captionKey))
        .setClickHandler([onTap = std::move(onTap)](int) {
            // An empty `onTap` is allowed and makes the tap do nothing.
            if (onTap) onTap();
        })
        .attach(panel);
}

}  // namespace hovrel
