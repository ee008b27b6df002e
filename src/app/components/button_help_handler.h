#pragma once

#include "framework/ui/components/button_handler.h"

#include <string>

namespace hovrel {

// The help button "btnHelp" of a screen, captioned "button_caption_help": a
// tap opens the help viewer with the screen's help key.
class ButtonHelpHandler : public ButtonHandler {
public:
    static constexpr const char* INSTANCE = "btnHelp";

    explicit ButtonHelpHandler(std::string info);

    const std::string& info() const { return _info; }

private:
    std::string _info;
};

}  // namespace hovrel
