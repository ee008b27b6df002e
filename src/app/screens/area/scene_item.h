#pragma once

#include "app/screens/area/area_item.h"

#include <functional>
#include <memory>

namespace hovrel {

class MobileScene;

// A mobile scene of the area control screen: a "MobileSceneItem" clip, a
// one-state button captioned with the scene's name, with `scheduleIcon`. A
// tap runs the scene, a double tap opens its status popup (state 0) and a
// press its setting menu, whose "onSceneListUpdate" is `onListChange`. It
// follows the updates of its scene.
class SceneItem final : public AreaItem {
public:
    static constexpr const char* CLASS_NAME = "MobileSceneItem";

    // Nothing when the clip cannot be made. `order`: the scene's position in its group.
    static std::shared_ptr<SceneItem> make(std::shared_ptr<MobileScene> scene, int order,
                                           std::function<void()> onListChange);

protected:
    void onRecordUpdate(const AccessorObjectPtr& record) override;

private:
    SceneItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<MobileScene> scene);
    void makeButton(std::function<void()> onListChange);
    void showScheduleMark();

    std::shared_ptr<MobileScene> _scene;
};

// The button that adds a scene, last on the scene page: a "MobileSceneAddItem" clip.
struct SceneAddItem {
    static constexpr const char* CLASS_NAME = "MobileSceneAddItem";
    static constexpr int ORDER = 999999;

    static std::shared_ptr<rt::MovieClip> make(std::function<void()> onTap);
};

}  // namespace hovrel
