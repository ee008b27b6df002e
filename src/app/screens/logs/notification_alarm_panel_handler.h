#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;
class NotificationAlarmScrollHandler;
class TextHandler;

// The alarm record: the detector hits of one alarm by day, the account it
// belongs to, and the three actions on the user's own alarms: cancel the
// alarm, the buzzer and the relays blinking (disabled for another account's
// alarm). Started with "alarmId" (the Alarm's id) and "accountId" (the
// account of its message); a start of an open record shows the new alarm.
// The cancel is reported as done only once the server answered it with
// success; a refusal shows the request layer's error dialog.
class NotificationAlarmPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* HELP_KEY = "help_notification_alarm";

    static const std::shared_ptr<NotificationAlarmPanelHandler>& singleton();

    NotificationAlarmPanelHandler();
    ~NotificationAlarmPanelHandler() override;

    std::string panelId() const override { return "PanelNotificationAlarm"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;
    void onLoaded(const IAssetLoader* loader) override;

    const std::string& accountId() const { return _accountId; }
    const std::shared_ptr<NotificationAlarmScrollHandler>& list() const { return _list; }

private:
    void cancelAlarm() const;

    std::string _alarmId;
    std::string _accountId;
    std::shared_ptr<NotificationAlarmScrollHandler> _list;
    std::shared_ptr<TextHandler> _accountInfo;
    std::shared_ptr<ButtonHandler> _actions[3];
};

}  // namespace hovrel
