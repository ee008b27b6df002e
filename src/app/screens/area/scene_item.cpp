/*
 * Makes the clips of the scene page: one button per scene, and the button that adds a scene. A
 * scene's item is built in a fixed sequence of button, schedule mark and subscription, after which
 * updates of its record refresh the caption and the mark. Taps go straight to the server call or
 * to a route and do not change the item themselves.
 */
#include "app/screens/area/scene_item.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/mobile_scene.h"
#include "app/screens/screen_routes.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"

#include <string>
#include <utility>
#include <vector>

namespace hovrel {

namespace {

// One entry per state of the schedule mark: 0 without a valid schedule, 1 with one. The mark
// carries no text in either.
const std::vector<std::string> MARK_STATES = {"", ""};

}  // namespace

SceneItem::SceneItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<MobileScene> scene)
    : AreaItem(std::move(clip)), _scene(std::move(scene)) {}

std::shared_ptr<SceneItem> SceneItem::make(std::shared_ptr<MobileScene> scene, int order, std::function<void()> onListChange) {
    auto clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!clip || !scene) return nullptr;
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<SceneItem> item(new SceneItem(clip, std::move(scene)));
    clip->setProperty(ORDER, order);
    item->makeButton(std::move(onListChange));
    // The mark's states must exist before showScheduleMark() selects one.
    StateHelper::make(childClip(*clip, "scheduleIcon"), MARK_STATES);
    item->showScheduleMark();
    // Listening starts last, when the button and mark that an update redraws are in place.
    item->listen();
    return item;
}

void SceneItem::makeButton(std::function<void()> onListChange) {
    // The handlers capture copies of the ids rather than the item, so they neither keep it alive
    // nor depend on it still existing.
    const std::string sceneId = _scene->id();
    const std::string groupId = _scene->groupId();
    StateButtonHelper::make(
        clip(), {LanguageManager::singleton().translate(_scene->name())},
        [sceneId](const std::shared_ptr<rt::MovieClip>&, int) { Api::opMobileScene(sceneId); },
        [sceneId](const std::shared_ptr<rt::MovieClip>&, int state) {
            ScreenRoutes::open(&ScreenRoutes::logMobileScene, {{"groupId", sceneId}, {"state", state}});
        },
        [sceneId, groupId, onListChange = std::move(onListChange)](const std::shared_ptr<rt::MovieClip>&, int) {
            ScreenRoutes::open(&ScreenRoutes::settingMenuMobileScene, {{"mobileSceneId", sceneId},
                                                                        {"mobileGroupId", groupId},
                                                                        {"onSceneListUpdate", onListChange}});
        });
}

void SceneItem::showScheduleMark() { StateHelper::state(childClip(*clip(), "scheduleIcon"), _scene->isScheduleValid() ? 1 : 0); }

void SceneItem::onRecordUpdate(const AccessorObjectPtr& record) {
    // Both type and id have to match; updates of other records leave the item alone. The new name
    // and schedule are then read from the kept scene, not from `record`.
    if (record->accessorType() != AccessorWrapper::ACCESSOR_TYPE_MOBILESCENE || record->id() != _scene->id()) return;
    StateButtonHelper::setCaption(clip(), {LanguageManager::singleton().translate(_scene->name())});
    showScheduleMark();
}

std::shared_ptr<rt::MovieClip> SceneAddItem::make(std::function<void()> onTap) {
    auto clip = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!clip) return clip;
    // The add button stays last only while each scene's position is below this value.
    clip->setProperty(AreaItem::ORDER, ORDER);
    ButtonHelper::make(clip, LanguageManager::singleton().translate("button_caption_mobile_scene_add_item"),
                       [onTap = std::move(onTap)](const std::shared_ptr<rt::MovieClip>&) {
                           if (onTap) onTap();
                       });
    return clip;
}

}  // namespace hovrel
