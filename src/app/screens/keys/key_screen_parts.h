#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

class PanelHandler;
class SwitchPicture;

// What the key-setting screens share: the back key and Back (`btnCancel`)
// closing the screen, and OK (`btnConfirm`) with `confirmCaption`. Made in the
// constructor.
void attachKeyScreenButtons(PanelHandler& panel, const char* confirmCaption, std::function<void()> onConfirm);

// At first load: each text field of the pairs (instance, language key) takes
// its text, the help button opens "help_node_setting", and the list
// `deviceList` becomes a vertical list sorted on its rows' "order" as text.
void loadKeyScreenParts(PanelHandler& panel, std::initializer_list<std::pair<const char*, const char*>> texts);

std::shared_ptr<rt::DisplayObjectContainer> keyScreenList(const PanelHandler& panel);
SwitchPicture keyScreenPicture(const PanelHandler& panel);
// At the end of a fade-in: the list reaches down to the footer.
void fitKeyScreenList(const PanelHandler& panel);

// Every row's "order" field: the relay's id.
constexpr const char* ROW_ORDER = "order";

}  // namespace hovrel
