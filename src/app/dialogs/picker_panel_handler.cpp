/*
 * Fills, scrolls and reads the wheels of a picker whose subclass decides what the numbers mean.
 * The subclass sets the wheel values in its start, onLoaded builds the rows, and onActive moves
 * each wheel to its value, so the values have to be set before activation. From then on the wheels
 * store the rows they stop on, and the confirm button has confirmValues read them before the panel
 * closes.
 */
#include "app/dialogs/picker_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/managers/utility.h"
#include "app/screens/closing_back_key.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/picker_wheel.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/loop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hovrel {

PickerPanelHandler::PickerPanelHandler(std::vector<std::shared_ptr<PickerWheel>> wheels) : _wheels(std::move(wheels)) {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(LanguageManager::singleton().translate(ConfirmPanelHandler::CAPTION_YES))
        .setClickHandler([this](int) {
            confirmValues();
            close();
        })
        .attach(*this);
}

PickerPanelHandler::~PickerPanelHandler() = default;

void PickerPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    for (const auto& wheel : _wheels) wheel->fill(*this);
}

void PickerPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    for (const auto& wheel : _wheels) wheel->scrollTo(wheel->value());
}

// An absent or NaN number leaves the value set earlier, such as the clock's. NaN has to be turned
// away first, because std::clamp would pass it on to an undefined cast. 7.9 becomes 7, and 1e12
// becomes 2147483647.
void PickerPanelHandler::takeValue(PickerWheel& wheel, const PanelParam& param, std::string_view key) {
    const auto number = param.number(key);
    if (!number || std::isnan(*number)) return;
    // Any number the caller passes stays a whole number within int.
    constexpr double LIMIT = std::numeric_limits<int>::max();
    wheel.setValue(static_cast<int>(std::clamp(std::trunc(*number), -LIMIT, LIMIT)));
}

rt::Json PickerPanelHandler::deviceNow() {
    return Utility::formatDateObj(rt::Loop::current().wallClockMs() / 1000);
}

// Takes a number or its text, so "07" gives 7; a missing key or a text without leading digits
// throws.
int PickerPanelHandler::dateField(const rt::Json& date, const char* key) {
    const auto& value = date.at(key);
    return value.is_number() ? value.get<int>() : std::stoi(value.get<std::string>());
}

}  // namespace hovrel
