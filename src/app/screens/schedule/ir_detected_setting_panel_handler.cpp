/*
 * The controls themselves hold the values being edited: start writes the parameters into them, and
 * confirm reads them back. Just the callback is kept apart, in _cbConfirm. Each start overwrites
 * all four controls and the callback, so nothing of an earlier opening is left.
 */
#include "app/screens/schedule/ir_detected_setting_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/components/button_time_handler.h"
#include "app/managers/language_manager.h"
#include "app/objects/relay.h"
#include "app/screens/captioned_button.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/schedule/schedule_time.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "framework/ui/components/text_handler.h"

namespace hovrel {
namespace {

constexpr int DELAY_DIGITS = 2;

// Gives 0 for a null pointer, a value that is no object, a missing key and a field that is not an
// integer, such as the string "7".
int timeField(const rt::Json* time, const char* key) {
    if (time == nullptr || !time->is_object()) return 0;
    auto found = time->find(key);
    return found != time->end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

const std::shared_ptr<IrDetectedSettingPanelHandler>& IrDetectedSettingPanelHandler::singleton() {
    return panelSingleton<IrDetectedSettingPanelHandler>();
}

IrDetectedSettingPanelHandler::IrDetectedSettingPanelHandler()
    : _from(std::make_shared<ButtonTimeHandler>("btnFrom")),
      _to(std::make_shared<ButtonTimeHandler>("btnTo")),
      _trigger(std::make_shared<RadioHandler>("trigger", std::vector<std::string>{RADIO_INVALID, RADIO_TIME})),
      _delay(std::make_shared<TextHandler>("tfDelay")) {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    const std::pair<const char*, const char*> texts[] = {
        {"tfTitle", "panel_title_ir_detected_setting"},
        {"tfFrom", "info_ir_detected_from"},
        {"tfTo", "info_ir_detected_to"},
        {"tfDelayClose", "info_ir_detected_delay_close"},
    };
    for (const auto& [instance, key] : texts) std::make_shared<TextHandler>(instance)->setText(language.translate(key)).attach(*this);
    std::make_shared<ButtonHelpHandler>("help_ir_detected_setting")->attach(*this);
    _from->attach(*this);
    _to->attach(*this);
    _trigger->setCaption(RADIO_INVALID, language.translate("button_caption_ir_detected_invalid"))
        .setCaption(RADIO_TIME, language.translate("button_caption_ir_detected_trigger_time"))
        .attach(*this);
    _delay->restrictNumber(DELAY_DIGITS).input().attach(*this);
    attachCaptionedButton(*this, "btnReturn", "button_caption_return", [this] { close(); });
    attachCaptionedButton(*this, "btnConfirm", "button_caption_confirm", [this] { confirm(); });
}

IrDetectedSettingPanelHandler::~IrDetectedSettingPanelHandler() = default;

PanelHandler& IrDetectedSettingPanelHandler::start(const PanelParam& param) {
    const auto* from = param.get<rt::Json>("from");
    const auto* to = param.get<rt::Json>("to");
    _from->setTime(timeField(from, "hour"), timeField(from, "min"));
    _to->setTime(timeField(to, "hour"), timeField(to, "min"));
    // The cast drops any fraction, so 7.9 is shown as 7.
    _delay->setText(std::to_string(static_cast<int>(param.number("delay").value_or(DEFAULT_DELAY))));
    _trigger->check(param.number("type").value_or(0) == 0 ? RADIO_INVALID : RADIO_TIME);
    _cbConfirm = param.callback<Callback>("cbConfirm");
    // Comes last, so the controls and the callback are already set when the base class starts the
    // panel.
    return PopupPanelHandler::start(param);
}

void IrDetectedSettingPanelHandler::confirm() {
    // With neither button checked the mode is also ATO_TRIGGER_INVALID.
    const int mode = _trigger->checkedInstance() == RADIO_TIME ? Relay::ATO_TRIGGER_IR : Relay::ATO_TRIGGER_INVALID;
    // An empty field gives 0 here, not DEFAULT_DELAY, which serves just a start without a delay.
    const int delay = wholeNumberOf(_delay->text());
    // Copied before close, so that a new start made during close or by the callback itself can
    // replace _cbConfirm without destroying the function being called.
    const Callback cbConfirm = _cbConfirm;
    close();
    // The dialog has no control for the illumination, so that argument is fixed at 0. The times
    // are still read from the buttons after close.
    if (cbConfirm) cbConfirm(mode, _from->hour(), _from->min(), _to->hour(), _to->min(), 0, delay);
}

}  // namespace hovrel
