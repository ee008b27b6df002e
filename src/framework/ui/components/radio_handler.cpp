/*
 * Keeps a group of two-state buttons and checks one at a time. addRadio gives each button a tap
 * handler that leads to select, which sets the states, records the name and calls the group's
 * handler. check goes the same way through the button's click, so a disabled radio ignores it too.
 */
#include "framework/ui/components/radio_handler.h"

#include "framework/ui/components/button_handler.h"

namespace hovrel {

RadioHandler::RadioHandler(std::string instance, const std::vector<std::string>& radios)
    : ComponentHandler(std::move(instance)) {
    for (const auto& name : radios) addRadio(name);
}

RadioHandler& RadioHandler::addRadio(const std::string& instance) {
    auto button = std::make_shared<ButtonHandler>(instance, 2);
    std::weak_ptr<char> alive = _alive;
    // The lambda holds a raw this, valid only while _alive exists, so the token is tested before
    // select.
    button->setClickHandler([this, alive, instance](int) {
        if (!alive.expired()) select(instance);
    });
    // A name added again replaces its earlier button, captions included.
    _radios[instance] = std::move(button);
    return *this;
}

void RadioHandler::select(const std::string& instance) {
    for (const auto& [name, button] : _radios) button->setState(name == instance ? 1 : 0);
    _radioInstance = instance;
    // A copy, so the handler may call setClickHandler while it runs.
    const Handler handler = _clickHandler;
    if (handler) handler(instance);
}

std::shared_ptr<ButtonHandler> RadioHandler::radio(const std::string& instance) const {
    auto found = _radios.find(instance);
    return found == _radios.end() ? nullptr : found->second;
}

RadioHandler& RadioHandler::setCaption(const std::string& instance, const std::string& caption) {
    if (auto button = radio(instance)) button->setCaption(caption);
    return *this;
}

RadioHandler& RadioHandler::setCaptions(const std::string& instance, std::vector<std::string> captions) {
    if (auto button = radio(instance)) button->setCaptions(std::move(captions));
    return *this;
}

RadioHandler& RadioHandler::setClickHandler(Handler handler) {
    _clickHandler = std::move(handler);
    return *this;
}

RadioHandler& RadioHandler::check(const std::string& instance) {
    if (auto button = radio(instance)) button->click();
    return *this;
}

std::shared_ptr<ButtonHandler> RadioHandler::checked() const { return _radioInstance ? radio(*_radioInstance) : nullptr; }

RadioHandler& RadioHandler::attach(IPanelHandler& owner) {
    ComponentHandler::attach(owner);
    // Covers the radios added so far, so addRadio belongs before attach.
    for (const auto& [name, button] : _radios) button->attach(owner);
    return *this;
}

}  // namespace hovrel
