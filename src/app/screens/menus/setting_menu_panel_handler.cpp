/*
 * Gives the long-press menus their common parts. Back and the back key are attached at
 * construction, whereas titles and drawn buttons need the loaded panel and are made from a menu's
 * onLoaded. The delete question and the rename dialog take callbacks, so what follows an answer
 * runs after the helper has returned.
 */
#include "app/screens/menus/setting_menu_panel_handler.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/help_panel_handler.h"
#include "app/dialogs/rename_panel_handler.h"
#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/screens/captioned_button.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {

// Components are attached here, before any asset exists; the drawn buttons cannot be, as they wrap
// children of the loaded clip.
SettingMenuPanelHandler::SettingMenuPanelHandler() {
    attachClosingBackKey(*this);
    attachCaptionedButton(*this, "btnReturn", "button_caption_return", [this] { close(); });
}

// A panel without a "tfTitle" text field, or one not loaded yet, is left unchanged.
void SettingMenuPanelHandler::showTitle(const char* key) const {
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate(key));
}

// The tap handler owns `onTap`, and an empty function makes the tap do nothing.
void SettingMenuPanelHandler::makeMenuButton(const char* instance, const char* captionKey, std::function<void()> onTap) const {
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(instance)),
                       LanguageManager::singleton().translate(captionKey),
                       [onTap = std::move(onTap)](const std::shared_ptr<rt::MovieClip>&) {
                           if (onTap) onTap();
                       });
}

// The key is copied into a string, since the handler outlives this call.
void SettingMenuPanelHandler::makeHelpButton(const char* helpKey) const {
    makeMenuButton("btnHelp", "button_caption_help",
                   [info = std::string(helpKey)] { HelpPanelHandler::singleton()->start({{"info", info}}); });
}

// Each question gets a new dialog object, unlike the shared rename and help dialogs. The name goes
// into the "group_name" placeholder for scenes as well as groups, because both use this one
// message.
void SettingMenuPanelHandler::askToDelete(const std::string& name, std::function<void()> onConfirm) {
    std::make_shared<ConfirmPanelHandler>()->start(
        {{"info", LanguageManager::singleton().translate("confirm_delete_mobile_group_device", {{"group_name", name}})},
         {"style", ConfirmPanelHandler::STYLE_YESNO},
         {"cbConfirm", ConfirmPanelHandler::Callback(std::move(onConfirm))}});
}

void renameThroughDialog(const std::string& id, const char* captionKey, const std::string& defaultName,
                         const char* successKey) {
    // The id and the success key are held by value, because the name is confirmed after this
    // function has returned. The message appears only when the rename call reports back.
    RenamePanelHandler::Callback cbConfirm = [id, successKey = std::string(successKey)](const std::string& name) {
        Api::rename(id, name, [successKey](const rt::Json&) { showScreenMessage(successKey); });
    };
    // The caption is a key and is translated here; the default name is shown as passed, so a
    // caller translates it first if needed.
    RenamePanelHandler::singleton()->start({{"caption", LanguageManager::singleton().translate(captionKey)},
                                            {"defaultName", defaultName},
                                            {"cbConfirm", cbConfirm}});
}

}  // namespace hovrel
