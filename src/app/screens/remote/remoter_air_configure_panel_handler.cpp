/*
 * Lets the user set an air conditioner's mode, temperature and wind, and returns them through a
 * callback. start() stores the initial values, and onActive() copies them into the radio groups
 * and the text field, so selections left from an earlier opening are replaced. confirm() reads the
 * controls, not the stored members, which keep the starting values. A radio choice is carried by
 * the digit at the end of its button's name, so the names made in makeGroup() and the reading in
 * chosenValue() must agree.
 */
#include "app/screens/remote/remoter_air_configure_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/remote/digit_field.h"
#include "app/screens/remote/remote_panel_texts.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "framework/ui/components/text_handler.h"

#include <cmath>

namespace hovrel {
namespace {

constexpr const char* AIR_CONFIGURE_HELP_KEY = "help_remoter_air_configure";

std::shared_ptr<RadioHandler> makeGroup(const char* group, const char* button, const char* caption) {
    auto radios = std::make_shared<RadioHandler>(group);
    const LanguageManager& language = LanguageManager::singleton();
    for (int i = 0; i < RemoterAirConfigurePanelHandler::CHOICES; ++i) {
        const std::string instance = button + std::to_string(i);
        // Button and caption share the index: for "btnMode" and i = 2, the button btnMode2 gets
        // the text of button_caption_mode_2.
        radios->addRadio(instance).setCaption(instance, language.translate(caption + std::to_string(i)));
    }
    return radios;
}

int numberOf(const PanelParam& param, const char* key) {
    const auto value = param.number(key);
    // Casting a NaN, an infinity or a double beyond the range of int is undefined, so these are
    // turned into 0 first. A fraction is cut towards zero: 25.9 gives 25, while 2e9 fails the
    // bound and gives 0.
    return value && std::isfinite(*value) && std::abs(*value) < 1e9 ? static_cast<int>(*value) : 0;
}

// The button of `value` in a group; the first for a value outside it.
std::string choiceOf(const char* button, int value) {
    // With four choices, 3 gives "btnWind3", while 4 and -1 both give "btnWind0".
    const bool inRange = value >= 0 && value < RemoterAirConfigurePanelHandler::CHOICES;
    return button + std::to_string(inRange ? value : 0);
}

// The digit that ends the chosen button's name.
int chosenValue(const RadioHandler& radios) {
    const auto chosen = radios.checkedInstance();
    // "btnMode2" ends in '2', and '2' - '0' is 2; no choice gives 0. Only one digit is read, so
    // the scheme holds for at most ten choices: button 10 would read as 0.
    return chosen && !chosen->empty() ? chosen->back() - '0' : 0;
}

}  // namespace

const std::shared_ptr<RemoterAirConfigurePanelHandler>& RemoterAirConfigurePanelHandler::singleton() {
    return panelSingleton<RemoterAirConfigurePanelHandler>();
}

RemoterAirConfigurePanelHandler::RemoterAirConfigurePanelHandler() {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>(AIR_CONFIGURE_HELP_KEY)->attach(*this);
    attachReturnButton(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate("button_caption_create_group_next_step"))
        .setClickHandler([this](int) { confirm(); })
        .attach(*this);
    _modes = makeGroup("mode", "btnMode", "button_caption_mode_");
    _modes->attach(*this);
    _winds = makeGroup("wind", "btnWind", "button_caption_wind_");
    _winds->attach(*this);
    _tempField = std::make_shared<TextHandler>("tfTemp");
    _tempField->input().restrictNumber(TEMP_DIGITS).attach(*this);
}

RemoterAirConfigurePanelHandler::~RemoterAirConfigurePanelHandler() = default;

PanelHandler& RemoterAirConfigurePanelHandler::start(const PanelParam& param) {
    // The values must be set before the base class starts the panel, because onActive() draws from
    // them.
    _mode = numberOf(param, "mode");
    _temp = numberOf(param, "temp");
    _wind = numberOf(param, "wind");
    _onConfigure = param.callback<Callback>("onConfigure");
    return PopupPanelHandler::start(param);
}

void RemoterAirConfigurePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    setPanelText(*this, "tfTitle", "panel_title_remoter_air_configure");
    setPanelText(*this, "tfInfoMode", "info_remoter_air_mode");
    setPanelText(*this, "tfInfoTemp", "info_remoter_air_temp");
    setPanelText(*this, "tfInfoWind", "info_remoter_air_Wind");
}

void RemoterAirConfigurePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    _modes->check(choiceOf("btnMode", _mode));
    _winds->check(choiceOf("btnWind", _wind));
    _tempField->setText(std::to_string(_temp));
}

void RemoterAirConfigurePanelHandler::confirm() {
    const int mode = chosenValue(*_modes);
    const int wind = chosenValue(*_winds);
    const int temp = digitFieldValue(_tempField->text());
    // The controls are read and the callback copied before close(). The callback can therefore
    // start this dialog again, replacing `_onConfigure`, without disturbing the call in progress.
    const Callback onConfigure = _onConfigure;
    close();
    // Temperature comes second, between mode and wind. All three are ints, so a swapped order
    // would compile without complaint.
    if (onConfigure) onConfigure(mode, temp, wind);
}

}  // namespace hovrel
