/*
 * Wires the parts that both area control screens share, in two stages: the exits need only the
 * screen object, while the title and help button are looked up among the screen's loaded clips.
 */
#include "app/screens/area/control_screen_frame.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/panel_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <memory>

namespace hovrel {

void attachControlScreenExits(PanelHandler& screen) {
    attachClosingBackKey(screen);
    attachReturnButton(screen);
}

void showControlScreenFrame(PanelHandler& screen, const std::string& helpKey) {
    const auto& language = LanguageManager::singleton();
    // A screen without a text field of this name goes on without a title.
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(screen.getInstanceSurface("tfTitle")))
        title->setText(language.translate("panel_title_group_device_manager"));
    // The lambda copies helpKey, because the tap comes long after this call has returned.
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(screen.getInstanceSurface("btnHelp")),
                       language.translate("button_caption_help"), [helpKey](const std::shared_ptr<rt::MovieClip>&) {
                           HelpPanelHandler::singleton()->start({{"info", helpKey}});
                       });
}

}  // namespace hovrel
