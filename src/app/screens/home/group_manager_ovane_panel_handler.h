#pragma once

#include "app/screens/home/home_panel_handler.h"

namespace hovrel {

class ButtonHandler;

// The home screen of account type 1: the shared group list, plus family
// status, unattended monitoring and the alarm-down button (state 1 while the
// whole home or any listed group is armed; a tap cancels the alarm), and a
// message button whose unread count stands in its tfMailCount.
class GroupManagerOvanePanelHandler : public HomePanelHandler {
public:
    static const std::shared_ptr<GroupManagerOvanePanelHandler>& singleton();

    GroupManagerOvanePanelHandler();

    std::string panelId() const override { return "PanelGroupManagerOvane"; }

    const std::shared_ptr<ButtonHandler>& alarmDownButton() const { return _btnAlarmDown; }
    const std::shared_ptr<ButtonHandler>& notificationButton() const { return _btnNotification; }

protected:
    void onActive() override;
    void makeScreenButtons() override {}
    void showUnread(int unread) override;
    void onRecordUpdate(const std::shared_ptr<AccessorObject>& record) override;

private:
    void recountAlarmDown();

    std::shared_ptr<ButtonHandler> _btnAlarmDown;
    std::shared_ptr<ButtonHandler> _btnNotification;
};

}  // namespace hovrel
