/*
 * Supplies the pieces that the key screens have in common, as free functions over a PanelHandler.
 * attachKeyScreenButtons() runs at construction, loadKeyScreenParts() once the surfaces exist, and
 * fitKeyScreenList() after the panel is shown. Parts are looked up by instance name at each call
 * and nothing is stored here.
 */
#include "app/screens/keys/key_screen_parts.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/keys/switch_picture.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <string>

namespace hovrel {
namespace {

constexpr const char* HELP_KEY = "help_node_setting";
// The footer with OK under the list, which the list's window stops above.
constexpr double FOOTER_HEIGHT = 136;

}  // namespace

// `onConfirm` must not be empty, since it is called without a test. The cancel handler holds the
// panel by reference, so the panel has to outlive its buttons.
void attachKeyScreenButtons(PanelHandler& panel, const char* confirmCaption, std::function<void()> onConfirm) {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(panel);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate(confirmCaption))
        .setClickHandler([onConfirm = std::move(onConfirm)](int) { onConfirm(); })
        .attach(panel);
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(language.translate("button_caption_return"))
        .setClickHandler([&panel](int) { panel.close(); })
        .attach(panel);
}

void loadKeyScreenParts(PanelHandler& panel, std::initializer_list<std::pair<const char*, const char*>> texts) {
    const LanguageManager& language = LanguageManager::singleton();
    // A name that is missing from the panel, or is no text field, is skipped.
    for (const auto& [instance, key] : texts)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(instance)))
            field->setText(language.translate(key));
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface("btnHelp")),
                       language.translate("button_caption_help"),
                       [](const std::shared_ptr<rt::MovieClip>&) { HelpPanelHandler::singleton()->start({{"info", std::string(HELP_KEY)}}); });
    // Rows sort as text, so an id "10" comes before "9". Each row must therefore carry the
    // ROW_ORDER property before it is added.
    if (auto list = keyScreenList(panel)) ScrollPanelHelper::make(list, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {ROW_ORDER});
}

std::shared_ptr<rt::DisplayObjectContainer> keyScreenList(const PanelHandler& panel) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface("deviceList"));
}

SwitchPicture keyScreenPicture(const PanelHandler& panel) {
    return SwitchPicture(std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface("sample")));
}

void fitKeyScreenList(const PanelHandler& panel) {
    // The minus sign makes the value a distance kept free at the bottom instead of a height: the
    // list ends 136 above it.
    if (auto list = keyScreenList(panel)) ScrollPanelHelper::fixHeight(list, -FOOTER_HEIGHT);
}

}  // namespace hovrel
