/*
 * Asks for a name in a popup and passes it to the callback given at the start. The constructor
 * binds the back key, Prev and the name field; once the layout is loaded, the texts are translated
 * and Next is made. Each activation empties the field, and a press of Next reads it, checks its
 * length and calls back.
 */
#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"

#include "app/dialogs/screen_message.h"
#include "app/managers/language_manager.h"
#include "app/screens/captioned_button.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

constexpr const char* TF_TITLE = "tfTitle";
constexpr const char* TF_INFO = "tfInfo";
constexpr const char* TF_NAME = "tfName";
constexpr const char* BTN_NEXT = "btnNext";
constexpr const char* BTN_PREV = "btnPrev";

}  // namespace

const std::shared_ptr<MobileGroupCreateStepNamePanelHandler>& MobileGroupCreateStepNamePanelHandler::singleton() {
    return panelSingleton<MobileGroupCreateStepNamePanelHandler>();
}

MobileGroupCreateStepNamePanelHandler::MobileGroupCreateStepNamePanelHandler() {
    attachClosingBackKey(*this);
    attachCaptionedButton(*this, BTN_PREV, "button_caption_create_group_prev_step", [this] { close(); });
    _name = std::make_shared<TextHandler>(TF_NAME);
    _name->attach(*this);
}

MobileGroupCreateStepNamePanelHandler::~MobileGroupCreateStepNamePanelHandler() = default;

void MobileGroupCreateStepNamePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    // A text field that the layout lacks, or that is of another type, is skipped.
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(TF_TITLE)))
        title->setText(language.translate("panel_title_mobile_group_create_step_name"));
    if (auto info = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(TF_INFO)))
        info->setText(language.translate("panel_mobile_group_create_step_name_info_text"));
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(BTN_NEXT)),
                       language.translate("button_caption_create_group_next_step"),
                       [this](const std::shared_ptr<rt::MovieClip>&) { next(); });
}

PanelHandler& MobileGroupCreateStepNamePanelHandler::start(const PanelParam& param) {
    // Stored before the base class starts the panel, so that the callback of an earlier start is
    // already replaced when the panel comes up.
    _cbNext = param.callback<Callback>("cbNext");
    return PopupPanelHandler::start(param);
}

void MobileGroupCreateStepNamePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    _name->setText("");
}

void MobileGroupCreateStepNamePanelHandler::next() {
    // The callback gets this copy, so whatever it does to the panel or its field cannot change the
    // name it was given. A refused length ends here without calling back, and the typed text
    // stays. As the panel stays open, a further press calls back again with the text of that
    // moment.
    const std::string name = _name->text();
    if (!acceptNameLength(name)) return;
    if (_cbNext) _cbNext(name);
}

}  // namespace hovrel
