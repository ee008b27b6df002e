/*
 * Runs the group menu on one stored id. start keeps the id, and each button fetches the group
 * through withGroup when tapped, then hands the work to the rename dialog, the device selection or
 * the delete question. Those finish later through callbacks, which carry the ids or records they
 * need instead of reading the menu's field again.
 */
#include "app/screens/menus/setting_menu_mobile_group_panel_handler.h"

#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/objects/mobile_group.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/menus/menu_selections.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/screen_routes.h"
#include "app/screens/selection_members.h"
#include "framework/ao/accessor_factory.h"

#include <utility>

namespace hovrel {

const std::shared_ptr<SettingMenuMobileGroupPanelHandler>& SettingMenuMobileGroupPanelHandler::singleton() {
    return panelSingleton<SettingMenuMobileGroupPanelHandler>();
}

// The base class goes first, because the title and the drawn buttons are looked up as children of
// the loaded panel.
void SettingMenuMobileGroupPanelHandler::onLoaded(const IAssetLoader* loader) {
    SettingMenuPanelHandler::onLoaded(loader);
    showTitle("panel_title_group_setting_menu");
    makeMenuButton("btnRename", "button_caption_rename", [this] { rename(); });
    makeMenuButton("btnSetting", "button_caption_setting", [this] { setting(); });
    makeMenuButton("btnDelete", "button_caption_delete", [this] { remove(); });
    makeHelpButton("help_group_setting_menu");
}

// The id is stored before the base class opens the panel. Without the parameter it becomes empty,
// which also clears the id of an earlier opening.
PanelHandler& SettingMenuMobileGroupPanelHandler::start(const PanelParam& param) {
    _mobileGroupId = param.text("mobileGroupId").value_or("");
    return SettingMenuPanelHandler::start(param);
}

void SettingMenuMobileGroupPanelHandler::withGroup(std::function<void(const std::shared_ptr<MobileGroup>& group)> action) const {
    withRecord<MobileGroup>(_mobileGroupId, std::move(action));
}

void SettingMenuMobileGroupPanelHandler::rename() const {
    withGroup([](const std::shared_ptr<MobileGroup>& group) {
        renameThroughDialog(group->id(), "panel_title_rename_mobile_group", group->name(), "confirm_rename_mobile_group_success");
    });
}

void SettingMenuMobileGroupPanelHandler::setting() const {
    withGroup([](const std::shared_ptr<MobileGroup>& group) {
        // Runs when the selection is confirmed, possibly long after the tap; the captured group
        // keeps the record alive until then.
        std::function<void(const rt::Json&)> cbSuccess = [group](const rt::Json& settings) {
            const MobileGroupMembers members = MobileGroupMembers::fromSelection(settings);
            // The name as it stands now, so that a rename that came meanwhile stays.
            const auto current = AccessorFactory::singleton().loadFromCacheAs<MobileGroup>(group->id());
            // If the cache no longer holds the group, the name read at the tap is sent instead.
            Api::configureMobileGroup(group->id(), (current ? current : group)->name(), members.relays, members.curtains,
                                      [](const rt::Json&) { showScreenMessage("confirm_configure_mobile_group_success"); });
        };
        ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepDevice, {{"slaves", groupSelection(*group)}, {"cbSuccess", cbSuccess}});
    });
}

// Only a weak pointer travels through the question and the server call, so a pending answer does
// not keep the menu alive.
void SettingMenuMobileGroupPanelHandler::remove() {
    std::weak_ptr<SettingMenuMobileGroupPanelHandler> weak = weakSelf<SettingMenuMobileGroupPanelHandler>();
    withGroup([weak](const std::shared_ptr<MobileGroup>& group) {
        askToDelete(group->name(), [weak, id = group->id()] {
            // The demo account check comes after the confirmation, so that account still sees the
            // question first.
            unlessDemoAccount([weak, id] {
                Api::deleteMobileGroup(id, [weak](const rt::Json&) {
                    if (auto self = weak.lock()) self->close();
                });
            });
        });
    });
}

}  // namespace hovrel
