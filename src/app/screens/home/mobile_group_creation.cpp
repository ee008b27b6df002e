#include "app/screens/home/mobile_group_creation.h"

#include "app/managers/api.h"
#include "app/screens/screen_routes.h"
#include "app/screens/selection_members.h"

#include <functional>
#include <string>

namespace hovrel {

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
