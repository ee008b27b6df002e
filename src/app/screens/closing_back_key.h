#pragma once

namespace hovrel {

class PanelHandler;

// Attaches to `panel` the back-key entry of a dialog: the back key closes it
// and is consumed.
void attachClosingBackKey(PanelHandler& panel);

// Attaches to `panel` its `btnReturn`, captioned "button_caption_return",
// which closes it.
void attachReturnButton(PanelHandler& panel);

}  // namespace hovrel
