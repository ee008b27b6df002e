#include "app/screens/home/mobile_group_creation.h"

#include "app/managers/api.h"
#include "app/screens/screen_routes.h"

#include <functional>

namespace hovrel {

MobileGroupMembers MobileGroupMembers::fromSelection(const rt::Json& settings) {
    MobileGroupMembers members;
    if (!settings.is_array()) return members;
    for (const auto& entry : settings) {
        if (!entry.is_object()) continue;
        auto deviceId = entry.find("deviceId");
        if (deviceId == entry.end() || !deviceId->is_string()) continue;
        auto nodeType = entry.find("nodeType");
        if (nodeType != entry.end() && nodeType->is_number_integer() && nodeType->get<int>() == NODE_TYPE_CURTAIN) {
            members.curtains.push_back(deviceId->get<std::string>());
            continue;
        }
        auto value = entry.find("value");
        members.relays[deviceId->get<std::string>()] = value != entry.end() && value->is_number_integer() ? value->get<int>() : 0;
    }
    return members;
}

void startMobileGroupCreation() {
    using OnNext = std::function<void(const std::string& name)>;
    using OnSelected = std::function<void(const rt::Json& settings)>;
    OnNext cbNext = [](const std::string& name) {
        OnSelected cbSuccess = [name](const rt::Json& settings) {
            const MobileGroupMembers members = MobileGroupMembers::fromSelection(settings);
            Api::createMobileGroup(name, members.relays, members.curtains, [](const rt::Json&) {
                ScreenRoutes::open(&ScreenRoutes::closeMobileGroupCreateStepName);
            });
        };
        ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepDevice, {{"cbSuccess", cbSuccess}});
    };
    ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepName, {{"cbNext", cbNext}});
}

}  // namespace hovrel
