#pragma once

#include "app/screens/home/home_panel_handler.h"

namespace hovrel {

// The home screen of every account type but 1: the shared group list, a
// message button whose second state carries the unread count as its caption,
// and a settings button, both static buttons that take taps only.
class GroupManagerPanelHandler : public HomePanelHandler {
public:
    static const std::shared_ptr<GroupManagerPanelHandler>& singleton();

    GroupManagerPanelHandler() : HomePanelHandler("help_group_manger") {}

    std::string panelId() const override { return "PanelGroupManager"; }

protected:
    void makeScreenButtons() override;
    void showUnread(int unread) override;
};

}  // namespace hovrel
