#pragma once

#include "framework/ui/component_handler.h"
#include "runtime/display/event_dispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace hovrel {

// Drives a text field: its text, colour, focus with its whole text selected,
// digits-only input, editability and masking. Settings made before load are
// kept and applied at load; an empty kept text then leaves the drawn text.
class TextHandler : public ComponentHandler {
public:
    static constexpr const char* DIGITS = "0-9";

    explicit TextHandler(std::string instance) : ComponentHandler(std::move(instance)) {}
    ~TextHandler() override;

    TextHandler& setText(const std::string& text);
    // The field's text once loaded (and kept), else the kept text.
    std::string text() const;
    TextHandler& setTextColor(std::uint32_t rgb);
    // Focuses the field, raises the soft keyboard and selects all of its text,
    // now when loaded and again at every activation.
    TextHandler& selection();
    // Digits only, at most `max` of them.
    TextHandler& restrictNumber(int max = 2);
    // Editable; while active the component keeps the text after each edit.
    TextHandler& input();
    TextHandler& password();

    void onLoaded() override;
    void onActived() override;
    void onDeactive() override;

protected:
    void onTextChange(rt::Event& event);

private:
    std::shared_ptr<rt::TextField> field() const;
    void applySelection() const;
    void applyRestriction() const;
    void followChanges(bool on);

    mutable std::string _text;
    std::uint32_t _textColor = 0;
    bool _isColor = false;
    bool _selection = false;
    std::string _restrictNumber;
    int _maxRestrictNumber = 0;
    bool _input = false;
    bool _password = false;
    rt::EventListener _changeListener;
    std::weak_ptr<rt::TextField> _followed;
};

}  // namespace hovrel
