/*
 * Puts a yes/no question with a check box and hands the answer to whoever started the panel.
 * start() stores the callback, a tap on the box flips the state that the box itself holds, and
 * confirm() reads that state when the yes button is pressed. The panel keeps no second copy of the
 * answer, so the box has to be loaded before checked() can tell anything.
 */
#include "app/screens/keys/clone_group_confirm_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

constexpr const char* CHECK_BOX = "btnCheckCloneGroup";

}  // namespace

const std::shared_ptr<CloneGroupConfirmPanelHandler>& CloneGroupConfirmPanelHandler::singleton() {
    return panelSingleton<CloneGroupConfirmPanelHandler>();
}

CloneGroupConfirmPanelHandler::CloneGroupConfirmPanelHandler() {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate("confirm_button_yes"))
        .setClickHandler([this](int) { confirm(); })
        .attach(*this);
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(language.translate("confirm_button_no"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

void CloneGroupConfirmPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    if (auto info = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfInfoGroup")))
        info->setText(language.translate("info_clone_group"));
    const std::string caption = language.translate("info_check_clone_group");
    // The states are 0 and 1, so 1 - state flips the box: a tap at 0 gives 1 and the next gives 0.
    // The caption is passed twice so that the text stays the same in both states.
    StateButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(CHECK_BOX)), {caption, caption},
                            [](const std::shared_ptr<rt::MovieClip>& box, int state) { StateButtonHelper::state(box, 1 - state); });
}

PanelHandler& CloneGroupConfirmPanelHandler::start(const PanelParam& param) {
    // Replaced before the base class starts the panel, so that an opening does not answer to the
    // previous caller.
    _cbConfirm = param.callback<Callback>("cbConfirm");
    return PopupPanelHandler::start(param);
}

bool CloneGroupConfirmPanelHandler::checked() const {
    return StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(CHECK_BOX))) == 1;
}

void CloneGroupConfirmPanelHandler::confirm() {
    // An empty std::function throws when called, hence the test; the box is read before the panel
    // closes.
    if (_cbConfirm) _cbConfirm(checked());
    close();
}

}  // namespace hovrel
