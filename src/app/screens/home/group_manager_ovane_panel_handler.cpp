/*
 * Runs a home screen whose buttons open routes or cancel the alarm, and keeps two of them in step
 * with the data. The alarm button is recomputed by recountAlarmDown on activation and on gateway
 * or group updates, from the gateway's alarm id and, failing that, those of its groups. The
 * notification button follows the unread count passed to showUnread.
 */
#include "app/screens/home/group_manager_ovane_panel_handler.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/mobile_group.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "framework/task/latest_task.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <string>

namespace hovrel {

namespace {

constexpr int ARMED = 1;

// The route is passed as a pointer to member, so it is looked up at the tap and may be installed
// after the button is made. A null captionKey leaves the caption unset.
void attachButton(IPanelHandler& owner, const char* instance, const char* captionKey,
                  const ScreenRoutes::Route ScreenRoutes::*route) {
    auto button = std::make_shared<ButtonHandler>(instance);
    if (captionKey) button->setCaption(LanguageManager::singleton().translate(captionKey));
    button->setClickHandler([route](int) { ScreenRoutes::open(route); }).attach(owner);
}

}  // namespace

const std::shared_ptr<GroupManagerOvanePanelHandler>& GroupManagerOvanePanelHandler::singleton() {
    static std::shared_ptr<GroupManagerOvanePanelHandler> instance;
    // The static initialiser registers the reset once, however often singleton() runs. After a
    // reset the next call builds a new panel; the returned reference is to the static itself and
    // so is null in between.
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<GroupManagerOvanePanelHandler>();
    return instance;
}

GroupManagerOvanePanelHandler::GroupManagerOvanePanelHandler() : HomePanelHandler("help_group_manger_ovane") {
    const auto& language = LanguageManager::singleton();
    attachButton(*this, "btnSetting", nullptr, &ScreenRoutes::systemSetting);
    attachButton(*this, "btnTrace", "button_caption_trace", &ScreenRoutes::trace);
    attachButton(*this, "btnMonitor", "button_caption_monitor", &ScreenRoutes::monitorSetting);
    _btnAlarmDown = std::make_shared<ButtonHandler>("btnAlarmDown", 2);
    _btnAlarmDown->setCaption(language.translate("button_caption_alarm_down"))
        .setClickHandler([](int) { Api::alarmCancel(); })
        .attach(*this);
    _btnNotification = std::make_shared<ButtonHandler>("btnNotification", 2);
    _btnNotification->setCaption(language.translate("button_caption_notification"))
        .setClickHandler([](int) { ScreenRoutes::open(&ScreenRoutes::notificationLog); })
        .attach(*this);
}

void GroupManagerOvanePanelHandler::onActive() {
    HomePanelHandler::onActive();
    recountAlarmDown();
}

void GroupManagerOvanePanelHandler::showUnread(int unread) {
    // A count of 3 sets state 1 and writes 3 into tfMailCount; at zero the old text is left as it
    // is.
    _btnNotification->setState(unread == 0 ? 0 : 1);
    if (unread == 0) return;
    auto button = clipNamed("btnNotification");
    if (!button) return;
    if (auto count = std::dynamic_pointer_cast<rt::TextField>(button->getChildByName("tfMailCount")))
        count->setText(std::to_string(unread));
}

void GroupManagerOvanePanelHandler::onRecordUpdate(const std::shared_ptr<AccessorObject>& record) {
    const auto type = record->accessorType();
    if (type == AccessorWrapper::ACCESSOR_TYPE_GATEWAY || type == AccessorWrapper::ACCESSOR_TYPE_MOBILEGROUP)
        recountAlarmDown();
}

void GroupManagerOvanePanelHandler::recountAlarmDown() {
    const LatestToken token = LatestTask::acquire("GroupManagerOvanePanelHandler.alarmDown");
    // The button starts disarmed and the replies below can only arm it, so one group with an alarm
    // is enough and the order of the replies does not matter.
    _btnAlarmDown->setState(0);
    const auto& gateway = HelperManager::gateway();
    if (!gateway) return;
    if (!gateway->alarmId().empty()) {
        // The gateway's own alarm settles the state, so no group is loaded.
        _btnAlarmDown->setState(ARMED);
        return;
    }
    std::weak_ptr<ButtonHandler> weak = _btnAlarmDown;
    for (const auto& id : gateway->groups()) {
        AccessorFactory::singleton().loadAs<MobileGroup>(
            id, LatestTask::make(token, [weak](const std::shared_ptr<MobileGroup>& group) {
                auto button = weak.lock();
                if (button && group && !group->alarmId().empty()) button->setState(ARMED);
            }));
    }
}

}  // namespace hovrel
