#pragma once

#include "framework/ui/component_handler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class ButtonHandler;

// A group of two-state buttons of which one is checked at a time: a tap on a
// radio shows it in state 1 and the others in state 0, records it and calls
// the group's handler with its instance name. The group's own instance name
// only identifies the component; each radio is a ButtonHandler on the child
// of its name, attached to the group's owner when the group is attached.
class RadioHandler : public ComponentHandler {
public:
    using Handler = std::function<void(const std::string& instance)>;

    explicit RadioHandler(std::string instance, const std::vector<std::string>& radios = {});

    RadioHandler& addRadio(const std::string& instance);
    RadioHandler& setCaption(const std::string& instance, const std::string& caption);
    RadioHandler& setCaptions(const std::string& instance, std::vector<std::string> captions);
    RadioHandler& setClickHandler(Handler handler);
    // As a tap on that radio (deferred to the owner's activation before load).
    RadioHandler& check(const std::string& instance);
    // The checked radio's instance name; none before the first check.
    std::optional<std::string> checkedInstance() const { return _radioInstance; }
    std::shared_ptr<ButtonHandler> checked() const;

    // Attaches the group, then each radio, to `owner`.
    RadioHandler& attach(IPanelHandler& owner) override;

private:
    void select(const std::string& instance);
    std::shared_ptr<ButtonHandler> radio(const std::string& instance) const;

    std::map<std::string, std::shared_ptr<ButtonHandler>> _radios;
    std::optional<std::string> _radioInstance;
    Handler _clickHandler;
    // The radios' tap handlers check it, so they outlive the group safely.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace hovrel
