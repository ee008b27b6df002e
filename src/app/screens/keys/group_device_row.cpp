/*
 * Builds one list row for a relay and translates between its two buttons and a GroupRowLook. A tap
 * only reports which button was hit; the caller works out the new entry and sets both buttons
 * through showGroupRowLook(). The button states are the row's only record of its look, which
 * groupRowLookOf() reads back.
 */
#include "app/screens/keys/group_device_row.h"

#include "app/managers/language_manager.h"
#include "app/objects/relay.h"
#include "app/screens/keys/associate_device_row.h"
#include "app/screens/keys/key_screen_parts.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

constexpr const char* BUTTON_ON = "btnOpen";
constexpr const char* BUTTON_OFF = "btnClose";

}  // namespace

std::shared_ptr<rt::MovieClip> makeGroupDeviceRow(const Relay& relay, std::function<void(bool onButton)> onTap) {
    auto row = AssetHelper::makeMovieClipInternel("GroupDeviceItem")->clip();
    if (!row) return nullptr;
    row->gotoAndStop(1);
    row->setProperty(ROW_ORDER, relay.id());
    if (auto name = std::dynamic_pointer_cast<rt::TextField>(row->getChildByName("tfDeviceName")))
        name->setText(LanguageManager::singleton().translate(relay.name()));
    for (const bool on : {true, false}) {
        // The handler leaves the button's state alone because one tap can change both buttons.
        // `on` is captured by value, as each pass of the loop has its own.
        StateButtonHelper::make(rowButton(*row, on ? BUTTON_ON : BUTTON_OFF), {"", ""}, [onTap, on](const auto&, int) {
            if (onTap) onTap(on);
        });
    }
    return row;
}

// State 1 is lit and 0 is unlit, the same coding that showGroupRowLook() writes.
GroupRowLook groupRowLookOf(const rt::MovieClip& row) {
    return {StateButtonHelper::getState(rowButton(row, BUTTON_ON)) == 1, StateButtonHelper::getState(rowButton(row, BUTTON_OFF)) == 1};
}

void showGroupRowLook(const rt::MovieClip& row, GroupRowLook look) {
    StateButtonHelper::state(rowButton(row, BUTTON_ON), look.on ? 1 : 0);
    StateButtonHelper::state(rowButton(row, BUTTON_OFF), look.off ? 1 : 0);
}

}  // namespace hovrel
