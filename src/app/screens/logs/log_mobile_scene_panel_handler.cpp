/*
 * Loads one scene record and writes its name and content text into the popup. The id given to
 * start is kept until activation calls fill.
 */
#include "app/screens/logs/log_mobile_scene_panel_handler.h"

#include "app/objects/mobile_scene.h"
#include "app/screens/logs/status_texts.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"

namespace hovrel {

const std::shared_ptr<LogMobileScenePanelHandler>& LogMobileScenePanelHandler::singleton() {
    return panelSingleton<LogMobileScenePanelHandler>();
}

PanelHandler& LogMobileScenePanelHandler::start(const PanelParam& param) {
    // Replaced at every start, so a call without "groupId" clears the id of the opening before.
    _groupId = param.text("groupId").value_or("");
    return LogPanelHandler::start(param);
}

void LogMobileScenePanelHandler::fill(const LatestToken& token) {
    auto weak = weakAs<LogMobileScenePanelHandler>();
    AccessorFactory::singleton().loadAs<MobileScene>(
        _groupId, LatestTask::make(token, [weak](const std::shared_ptr<MobileScene>& scene) {
            auto self = weak.lock();
            // Without a scene both fields stay empty, as the base class left them before calling
            // fill.
            if (!self || !scene) return;
            self->showTitle(StatusTexts::title(scene->name()));
            self->showContent(StatusTexts::sceneContent(*scene));
        }));
}

}  // namespace hovrel
