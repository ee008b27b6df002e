#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// The id of the `NotificationSettings` record with which `loginName` follows
// the account whose gateway is `gatewayId`.
std::string followSettingsId(const std::string& loginName, const std::string& gatewayId);

// The rows of the message settings screens. Each carries its sort key in the
// clip property ORDER; a missing drawn class gives nullptr.
struct NotificationSettingRows {
    static constexpr const char* ORDER = "order";
    static constexpr const char* SWITCH_ITEM = "NotificationSettingItem";
    static constexpr const char* ENTRY_ITEM = "NotificationSettingEntryItem";
    static constexpr const char* PASSWORD_ITEM = "NotificationSettingPasswordItem";
    static constexpr int OFF = 0;
    static constexpr int ON = 1;

    // A switch row: its caption and `btnEnable` showing `on`. A tap, unless
    // the logged-in account is the demo account, hands `onChange` the state
    // to go to, then shows that state at once, before any answer.
    using Change = std::function<void(bool on)>;
    static std::shared_ptr<rt::MovieClip> makeSwitch(const std::string& caption, bool on, const std::string& order,
                                                    Change onChange);
    // The state a switch row shows.
    static int switchState(const std::shared_ptr<rt::MovieClip>& row);

    // A row that is one button with a caption.
    static std::shared_ptr<rt::MovieClip> makeEntry(const std::string& caption, const std::string& order,
                                                   std::function<void()> onTap);

    // The follow password row: a masked field holding a placeholder and a
    // disabled OK; a tap on the field empties it and enables OK. OK, unless
    // the logged-in account is the demo account, hands `onConfirm` the typed
    // text and `done`, which puts the row back in its first state.
    using Confirm = std::function<void(const std::string& password, std::function<void()> done)>;
    static std::shared_ptr<rt::MovieClip> makePassword(const std::string& caption, const std::string& order,
                                                      Confirm onConfirm);
    // The text the follow password row first shows, never sent.
    static std::string passwordPlaceholder();
};

}  // namespace hovrel
