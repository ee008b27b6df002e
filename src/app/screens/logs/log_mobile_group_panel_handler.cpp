/*
 * Shows a group's name, then lets its members compete for the single content field. The group is
 * loaded first and each member relay after it, all under the token of the current opening. Each
 * answer is compared with the member kept so far, and a winner overwrites the text at once.
 */
#include "app/screens/logs/log_mobile_group_panel_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/mobile_group.h"
#include "app/objects/relay.h"
#include "app/screens/logs/status_texts.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"

#include <optional>
#include <vector>

namespace hovrel {

const std::shared_ptr<LogMobileGroupPanelHandler>& LogMobileGroupPanelHandler::singleton() {
    return panelSingleton<LogMobileGroupPanelHandler>();
}

PanelHandler& LogMobileGroupPanelHandler::start(const PanelParam& param) {
    // Both values are stored before the base start, since fill reads them when the popup
    // activates; a missing parameter becomes "" or 0.
    _groupId = param.text("groupId").value_or("");
    _state = static_cast<int>(param.number("state").value_or(0));
    return LogPanelHandler::start(param);
}

void LogMobileGroupPanelHandler::fill(const LatestToken& token) {
    auto weak = weakAs<LogMobileGroupPanelHandler>();
    // Copied so that the callbacks judge with the state of this opening, even if a later start
    // changes the field.
    const int state = _state;
    AccessorFactory::singleton().loadAs<MobileGroup>(
        _groupId, LatestTask::make(token, [weak, token, state](const std::shared_ptr<MobileGroup>& group) {
            auto self = weak.lock();
            if (!self || !group) return;
            self->showTitle(StatusTexts::title(group->name()));
            std::vector<std::string> members;
            for (const auto& member : group->slaves()) members.push_back(member.key);
            // Shared by all member callbacks of this fill and empty until a first member is taken,
            // so the choice is made step by step as answers arrive.
            auto kept = std::make_shared<std::optional<StatusTexts::Candidate>>();
            for (const auto& id : members) {
                AccessorFactory::singleton().loadAs<Relay>(
                    id, LatestTask::make(token, [weak, kept, state](const std::shared_ptr<Relay>& relay) {
                        auto popup = weak.lock();
                        // A member that cannot be loaded is passed over and leaves the kept one in
                        // place.
                        if (!popup || !relay) return;
                        const StatusTexts::Candidate member{relay->value(), relay->actionTime()};
                        if (!StatusTexts::takesOver(state, *kept, member)) return;
                        *kept = member;
                        popup->showContent(StatusTexts::switchContent(*relay, HelperManager::serverTime()));
                    }));
            }
        }));
}

}  // namespace hovrel
