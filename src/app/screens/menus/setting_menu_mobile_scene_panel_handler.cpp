/*
 * Runs the scene menu on the ids and the callback that start stores. Rename, Setting and Delete
 * load the scene when tapped and continue in callbacks, while Schedule passes the id straight on.
 * Configuring and deleting also send the mobile group id, which comes from the start parameters
 * and not from the scene record.
 */
#include "app/screens/menus/setting_menu_mobile_scene_panel_handler.h"

#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/objects/mobile_scene.h"
#include "app/screens/menus/menu_selections.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/screen_routes.h"
#include "app/screens/selection_members.h"
#include "framework/ao/accessor_factory.h"

#include <utility>

namespace hovrel {

const std::shared_ptr<SettingMenuMobileScenePanelHandler>& SettingMenuMobileScenePanelHandler::singleton() {
    return panelSingleton<SettingMenuMobileScenePanelHandler>();
}

// The base class goes first, because the title and buttons are looked up in the loaded panel.
void SettingMenuMobileScenePanelHandler::onLoaded(const IAssetLoader* loader) {
    SettingMenuPanelHandler::onLoaded(loader);
    showTitle("panel_title_setting_menu_scene");
    makeMenuButton("btnRename", "button_caption_rename", [this] { rename(); });
    makeMenuButton("btnSetting", "button_caption_setting", [this] { setting(); });
    makeMenuButton("btnDelete", "button_caption_delete", [this] { remove(); });
    makeMenuButton("btnSchedule", "button_caption_schedule", [this] { schedule(); });
    makeHelpButton("help_setting_menu_scene");
}

// All three fields are replaced on every start, since the singleton is reused and must not keep
// the group or callback of an earlier scene. A missing id becomes empty.
PanelHandler& SettingMenuMobileScenePanelHandler::start(const PanelParam& param) {
    _mobileSceneId = param.text("mobileSceneId").value_or("");
    _mobileGroupId = param.text("mobileGroupId").value_or("");
    _onSceneListUpdate = param.callback<SceneListUpdate>("onSceneListUpdate");
    return SettingMenuPanelHandler::start(param);
}

void SettingMenuMobileScenePanelHandler::withScene(std::function<void(const std::shared_ptr<MobileScene>& scene)> action) const {
    withRecord<MobileScene>(_mobileSceneId, std::move(action));
}

void SettingMenuMobileScenePanelHandler::rename() const {
    withScene([](const std::shared_ptr<MobileScene>& scene) {
        renameThroughDialog(scene->id(), "panel_title_rename_mobile_scene", scene->name(), "confirm_rename_mobile_scene_success");
    });
}

void SettingMenuMobileScenePanelHandler::setting() const {
    // The group id is copied at the tap, so a later start of the menu for another scene cannot
    // change what this selection sends.
    withScene([groupId = _mobileGroupId](const std::shared_ptr<MobileScene>& scene) {
        std::function<void(const rt::Json&)> cbSuccess = [scene, groupId](const rt::Json& settings) {
            const MobileSceneMembers members = MobileSceneMembers::fromSelection(settings);
            // The name as it stands now, so that a rename that came meanwhile stays.
            const auto current = AccessorFactory::singleton().loadFromCacheAs<MobileScene>(scene->id());
            // The members come from the confirmed selection and the name from the cache, or from
            // the scene loaded at the tap if the cache has none.
            Api::configureMobileScene(scene->id(), groupId, (current ? current : scene)->name(), members.relays, members.remoters,
                                      [](const rt::Json&) { showScreenMessage("confirm_configure_mobile_scene_success"); });
        };
        // "isScene" switches the shared selection screen to scene mode; the group menu opens the
        // same route without it.
        ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepDevice,
                           {{"isScene", true}, {"slaves", sceneSelection(*scene)}, {"cbSuccess", cbSuccess}});
    });
}

void SettingMenuMobileScenePanelHandler::remove() {
    std::weak_ptr<SettingMenuMobileScenePanelHandler> weak = weakSelf<SettingMenuMobileScenePanelHandler>();
    // The ids and the update callback are taken by value here, because the answer arrives after
    // the question and the server call, when the fields may belong to another scene.
    withScene([weak, groupId = _mobileGroupId, onUpdate = _onSceneListUpdate](const std::shared_ptr<MobileScene>& scene) {
        askToDelete(scene->name(), [weak, id = scene->id(), groupId, onUpdate] {
            Api::deleteMobileScene(id, groupId, [weak, onUpdate](const rt::Json&) {
                // The menu closes before the caller rebuilds its scenes. The rebuild does not
                // depend on the menu: it runs even if the menu is gone, and is skipped only when
                // no callback was given.
                if (auto self = weak.lock()) self->close();
                if (onUpdate) onUpdate();
            });
        });
    });
}

// Needs no loaded record, so it opens even before the scene could be fetched.
void SettingMenuMobileScenePanelHandler::schedule() const {
    ScreenRoutes::open(&ScreenRoutes::scheduleScene, {{"mobileSceneId", _mobileSceneId}});
}

}  // namespace hovrel
