#pragma once

#include "app/screens/menus/setting_menu_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class MobileScene;

// The scene menu, opened by a press on a scene of an area control screen:
// Rename, Setting (the device selection in scene mode on the scene's
// members), Delete (after a question) and Schedule, with help and Back. It
// closes after a deletion and then tells the caller to rebuild its scenes.
//
// Keys of the start parameters: "mobileSceneId", "mobileGroupId" (texts) and
// "onSceneListUpdate" (a function without arguments).
class SettingMenuMobileScenePanelHandler : public SettingMenuPanelHandler {
public:
    using SceneListUpdate = std::function<void()>;

    static const std::shared_ptr<SettingMenuMobileScenePanelHandler>& singleton();

    std::string panelId() const override { return "PanelSettingMenuMobileScene"; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::string& mobileSceneId() const { return _mobileSceneId; }
    const std::string& mobileGroupId() const { return _mobileGroupId; }

private:
    void withScene(std::function<void(const std::shared_ptr<MobileScene>& scene)> action) const;
    void rename() const;
    void setting() const;
    void remove();
    void schedule() const;

    std::string _mobileSceneId;
    std::string _mobileGroupId;
    SceneListUpdate _onSceneListUpdate;
};

}  // namespace hovrel
