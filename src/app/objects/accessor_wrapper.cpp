/*
 * Fills the record factory with the app's record classes, each under its fixed type number, and
 * then installs the built-in configuration. Both steps work on process-wide singletons, so the
 * effect reaches all code that uses them. The registration can also run alone, without touching
 * the configuration.
 */
#include "app/objects/accessor_wrapper.h"

#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "app/objects/account.h"
#include "app/objects/alarm.h"
#include "app/objects/alarm_action.h"
#include "app/objects/area.h"
#include "app/objects/buzz.h"
#include "app/objects/gateway.h"
#include "app/objects/ios_token.h"
#include "app/objects/ir.h"
#include "app/objects/ir_log.h"
#include "app/objects/ir_stand_over.h"
#include "app/objects/ir_stand_overs.h"
#include "app/objects/last_schedule.h"
#include "app/objects/logs.h"
#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/objects/node.h"
#include "app/objects/notification.h"
#include "app/objects/notification_settings.h"
#include "app/objects/notifications.h"
#include "app/objects/relay.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_custom.h"
#include "app/objects/remoter_favorite.h"
#include "app/objects/scene.h"
#include "app/objects/schedule.h"
#include "app/objects/schedules.h"
#include "app/objects/system_log.h"
#include "app/objects/user.h"
#include "framework/ao/accessor_factory.h"

namespace hovrel {

// The number given here must equal the one the class returns from `accessorType`: `Account`, for
// example, is registered as 131 and reports the same constant. A new record class needs its
// constant, its override and a line here.
void AccessorWrapper::registerRecordTypes() {
    auto& factory = AccessorFactory::singleton();
    // In the alphabetical order of the class names.
    factory.registerClass<Account>(ACCESSOR_TYPE_ACCOUNT);
    factory.registerClass<Alarm>(ACCESSOR_TYPE_ALARM);
    factory.registerClass<AlarmAction>(ACCESSOR_TYPE_ALARMACTION);
    factory.registerClass<Area>(ACCESSOR_TYPE_AREA);
    // `Buzz` is registered under its own number, 4; its base `Device` has a protected constructor
    // and is not registered.
    factory.registerClass<Buzz>(ACCESSOR_TYPE_BUZZ);
    factory.registerClass<Gateway>(ACCESSOR_TYPE_GATEWAY);
    factory.registerClass<IOSToken>(ACCESSOR_TYPE_IOSTOKEN);
    factory.registerClass<IR>(ACCESSOR_TYPE_IR);
    factory.registerClass<IRLog>(ACCESSOR_TYPE_IRLOG);
    // Singular and plural names are separate classes with separate numbers, here 219 and 220. The
    // numbers are plain integers, so the compiler would not notice a swapped pair.
    factory.registerClass<IRStandOver>(ACCESSOR_TYPE_IRSTANDOVER);
    factory.registerClass<IRStandOvers>(ACCESSOR_TYPE_IRSTANDOVERS);
    factory.registerClass<LastSchedule>(ACCESSOR_TYPE_LASTSCHEDULE);
    factory.registerClass<Logs>(ACCESSOR_TYPE_LOGS);
    factory.registerClass<MobileGroup>(ACCESSOR_TYPE_MOBILEGROUP);
    factory.registerClass<MobileScene>(ACCESSOR_TYPE_MOBILESCENE);
    factory.registerClass<Node>(ACCESSOR_TYPE_NODE);
    factory.registerClass<Notification>(ACCESSOR_TYPE_NOTIFICATION);
    factory.registerClass<NotificationSettings>(ACCESSOR_TYPE_NOTIFICATIONSETTINGS);
    factory.registerClass<Notifications>(ACCESSOR_TYPE_NOTIFICATIONS);
    factory.registerClass<Relay>(ACCESSOR_TYPE_RELAY);
    factory.registerClass<Remoter>(ACCESSOR_TYPE_REMOTER);
    factory.registerClass<RemoterCustom>(ACCESSOR_TYPE_REMOTERCUSTOM);
    factory.registerClass<RemoterFavorite>(ACCESSOR_TYPE_REMOTERFAVORITE);
    factory.registerClass<Scene>(ACCESSOR_TYPE_SCENE);
    factory.registerClass<Schedule>(ACCESSOR_TYPE_SCHEDULE);
    factory.registerClass<Schedules>(ACCESSOR_TYPE_SCHEDULES);
    factory.registerClass<SystemLog>(ACCESSOR_TYPE_SYSTEMLOG);
    factory.registerClass<User>(ACCESSOR_TYPE_USER);
}

void AccessorWrapper::setup() {
    registerRecordTypes();
    // Runs after the registration, so the record types are already known to the factory when the
    // configuration is installed.
    installBuiltInConfiguration(ConfigureManager::singleton());
}

}  // namespace hovrel
