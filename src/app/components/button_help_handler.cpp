/*
 * Builds a button whose tap reads the stored key and passes it as "info" to the one shared help
 * viewer.
 */
#include "app/components/button_help_handler.h"

#include "app/managers/language_manager.h"
#include "app/dialogs/help_panel_handler.h"

namespace hovrel {

ButtonHelpHandler::ButtonHelpHandler(std::string info) : ButtonHandler(INSTANCE), _info(std::move(info)) {
    setCaption(LanguageManager::singleton().translate("button_caption_help"));
    setClickHandler([this](int) { HelpPanelHandler::singleton()->start({{"info", _info}}); });
}

}  // namespace hovrel
