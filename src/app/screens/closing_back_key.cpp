#include "app/screens/closing_back_key.h"

#include "app/managers/language_manager.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/panel_handler.h"

#include <memory>

namespace hovrel {

void attachClosingBackKey(PanelHandler& panel) {
    // The component lives with the panel, which it closes.
    std::make_shared<BackKeyHandler>()
        ->setKeyHandler([&panel] {
            panel.close();
            return false;
        })
        .attach(panel);
}

void attachReturnButton(PanelHandler& panel) {
    // The component lives with the panel, which it closes.
    std::make_shared<ButtonHandler>("btnReturn")
        ->setCaption(LanguageManager::singleton().translate("button_caption_return"))
        .setClickHandler([&panel](int) { panel.close(); })
        .attach(panel);
}

}  // namespace hovrel
