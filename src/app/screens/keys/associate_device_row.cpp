#include "app/screens/keys/associate_device_row.h"

#include "app/managers/language_manager.h"
#include "app/objects/relay.h"
#include "app/screens/keys/key_screen_parts.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

std::shared_ptr<rt::MovieClip> makeAssociateDeviceRow(const Relay& relay, bool chosen, std::function<void()> onChoose) {
    auto row = AssetHelper::makeMovieClipInternel("AssociateDeviceItem")->clip();
    if (!row) return nullptr;
    row->gotoAndStop(1);
    row->setProperty(ROW_ORDER, relay.id());
    if (auto name = std::dynamic_pointer_cast<rt::TextField>(row->getChildByName("tfDeviceName")))
        name->setText(LanguageManager::singleton().translate(relay.name()));
    auto choose = StateButtonHelper::make(rowButton(*row, "btnChoose"), {"", ""},
                                          [onChoose = std::move(onChoose)](const auto&, int) {
                                              if (onChoose) onChoose();
                                          });
    StateButtonHelper::state(choose, chosen ? 1 : 0);
    return row;
}

std::string rowRelayId(const rt::MovieClip& row) {
    const auto* id = row.propertyAs<std::string>(ROW_ORDER);
    return id ? *id : std::string();
}

std::shared_ptr<rt::MovieClip> rowButton(const rt::MovieClip& row, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(row.getChildByName(name));
}

}  // namespace hovrel
