/*
 * Shows a small panel with a button that counts its taps and an on/off radio pair, closed by the
 * back key or the return button. The constructor wires all of it.
 */
#include "app/screens/sample/sample_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/misc/process_state.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/radio_handler.h"

namespace hovrel {

const std::shared_ptr<SamplePanelHandler>& SamplePanelHandler::singleton() {
    static std::shared_ptr<SamplePanelHandler> instance;
    // A static initialiser runs once, so the reset is registered a single time however often
    // singleton() is called. After a reset the pointer is empty, and the next call builds a new
    // panel.
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<SamplePanelHandler>();
    return instance;
}

SamplePanelHandler::SamplePanelHandler() {
    const auto& language = LanguageManager::singleton();
    std::make_shared<BackKeyHandler>()
        ->setKeyHandler([this] {
            close();
            return false;
        })
        .attach(*this);
    _btnTap = std::make_shared<ButtonHandler>("btnTap");
    // The count is raised before it is written, and nothing here sets it back, so it carries on
    // across openings of the same instance.
    _btnTap->setCaption(std::to_string(_taps))
        .setClickHandler([this](int) { _btnTap->setCaption(std::to_string(++_taps)); })
        .attach(*this);
    _mode = std::make_shared<RadioHandler>("mode", std::vector<std::string>{"rbOn", "rbOff"});
    _mode->setCaption("rbOn", language.translate("device_state_1"))
        .setCaption("rbOff", language.translate("device_state_0"))
        .check("rbOff")
        .attach(*this);
    attachReturnButton(*this);
}

}  // namespace hovrel
