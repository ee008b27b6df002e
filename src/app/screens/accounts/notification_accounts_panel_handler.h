#pragma once

#include "app/screens/accounts/account_list_screen.h"
#include "framework/subscribe/publisher.h"

#include <memory>
#include <set>
#include <string>

namespace hovrel {

// The accounts that the logged-in user follows, one row each, rebuilt at
// every activation, after a successful follow and, while active, when the
// own `Account` or one of its `NotificationSettings` changes. "Follow" opens
// the follow dialog, whose name and password are sent as a new follow.
class NotificationAccountsPanelHandler : public AccountListScreen {
public:
    static const std::shared_ptr<NotificationAccountsPanelHandler>& singleton();

    NotificationAccountsPanelHandler();
    ~NotificationAccountsPanelHandler() override;

    std::string panelId() const override { return "PanelNotificationAccounts"; }

protected:
    void onActive() override;
    void onDeactive() override;
    void build() override;
    void create() override;

private:
    void onRecordUpdate(const GameMessage& message);

    // The followed ids that have a row in the current build, so that builds
    // that overlap never give one account two rows.
    std::set<std::string> _accounts;
    MessageCallback _onUpdate;
};

}  // namespace hovrel
