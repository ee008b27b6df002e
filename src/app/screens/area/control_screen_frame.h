#pragma once

#include <string>

namespace hovrel {

class PanelHandler;

// What both area control screens have around their content: `btnReturn` and
// the back key close the screen (the key is consumed); attach in the
// screen's constructor.
void attachControlScreenExits(PanelHandler& screen);

// The title "panel_title_group_device_manager" and `btnHelp`, a plain button
// captioned "button_caption_help" that opens the help page `helpKey`; call
// once the screen's clip is loaded.
void showControlScreenFrame(PanelHandler& screen, const std::string& helpKey);

}  // namespace hovrel
