/*
 * Builds the switch, entry and password rows and wires their taps to callbacks of the caller. A
 * row is made from a drawn class, gets its sort key, and then its button handlers. Those that
 * change something first pass the demo account guard and only then call out. The state of a switch
 * lives in its clip and is not stored elsewhere. Handlers refer to their row and its parts weakly,
 * because the row itself holds the handlers.
 */
#include "app/screens/accounts/notification_setting_rows.h"

#include "app/managers/language_manager.h"
#include "app/screens/demo_account_guard.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/event_dispatcher.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

constexpr const char* ENABLE_SWITCH = "btnEnable";
constexpr const char* CAPTION_FIELD = "tfCaption";
constexpr const char* INFO_FIELD = "tfInfo";
constexpr const char* ROW_PASSWORD_FIELD = "tfPassword";
constexpr const char* CONFIRM_BUTTON = "btnConfirm";
constexpr int PLACEHOLDER_LENGTH = 8;

// Sets the sort key before anyone can add the row to a list; callers must check for null before
// using the clip.
std::shared_ptr<rt::MovieClip> makeRow(const char* className, const std::string& order) {
    auto clip = AssetHelper::makeMovieClipInternel(className)->clip();
    if (clip) clip->setProperty(NotificationSettingRows::ORDER, order);
    return clip;
}

// Gives null both when the child is absent and when it is not a movie clip.
std::shared_ptr<rt::MovieClip> childClip(const rt::MovieClip& row, const char* name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(row.getChildByName(name));
}

std::shared_ptr<rt::TextField> childField(const rt::MovieClip& row, const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(name));
}

}  // namespace

// For example, "anna" and "g7" give "anna_g7_notification_settings"; the login name comes first,
// so the two arguments must not be swapped.
std::string followSettingsId(const std::string& loginName, const std::string& gatewayId) {
    return loginName + "_" + gatewayId + "_notification_settings";
}

std::shared_ptr<rt::MovieClip> NotificationSettingRows::makeSwitch(const std::string& caption, bool on,
                                                                  const std::string& order, Change onChange) {
    auto row = makeRow(SWITCH_ITEM, order);
    if (!row) return row;
    auto enable = StateHelper::make(childClip(*row, ENABLE_SWITCH), {"", ""});
    StateHelper::state(enable, on ? ON : OFF);
    // A strong pointer here would make the row own itself through its click handler and never be
    // freed.
    std::weak_ptr<rt::MovieClip> weakRow = row;
    ButtonHelper::make(row, caption, [weakRow, onChange = std::move(onChange)](const std::shared_ptr<rt::MovieClip>&) {
        auto tapped = weakRow.lock();
        if (!tapped) return;
        // The target is the opposite of what is shown at the tap: a row showing ON gives false, so
        // the change sent is "off" and the row then shows OFF.
        const bool turnOn = switchState(tapped) == OFF;
        unlessDemoAccount([weakRow, onChange, turnOn] {
            if (onChange) onChange(turnOn);
            // The row may be gone by the time the guard lets the change through; the change is
            // still handed on, and only the redraw is skipped.
            if (auto shown = weakRow.lock()) StateHelper::state(childClip(*shown, ENABLE_SWITCH), turnOn ? ON : OFF);
        });
    });
    return row;
}

// A missing row counts as OFF.
int NotificationSettingRows::switchState(const std::shared_ptr<rt::MovieClip>& row) {
    return row ? StateHelper::getState(childClip(*row, ENABLE_SWITCH)) : OFF;
}

std::shared_ptr<rt::MovieClip> NotificationSettingRows::makeEntry(const std::string& caption, const std::string& order,
                                                                 std::function<void()> onTap) {
    auto row = makeRow(ENTRY_ITEM, order);
    if (!row) return row;
    ButtonHelper::make(row, caption, [onTap = std::move(onTap)](const std::shared_ptr<rt::MovieClip>&) {
        if (onTap) onTap();
    });
    return row;
}

std::string NotificationSettingRows::passwordPlaceholder() { return std::string(PLACEHOLDER_LENGTH, '`'); }

std::shared_ptr<rt::MovieClip> NotificationSettingRows::makePassword(const std::string& caption,
                                                                    const std::string& order, Confirm onConfirm) {
    auto row = makeRow(PASSWORD_ITEM, order);
    if (!row) return row;
    if (auto info = childField(*row, INFO_FIELD)) info->setText(caption);
    auto field = childField(*row, ROW_PASSWORD_FIELD);
    auto confirm = childClip(*row, CONFIRM_BUTTON);
    // Without its field or button the row is still returned, but with no password handling
    // attached.
    if (!field || !confirm) return row;
    field->setDisplayAsPassword(true);
    field->setText(passwordPlaceholder());
    std::weak_ptr<rt::TextField> weakField = field;
    std::weak_ptr<rt::MovieClip> weakConfirm = confirm;
    // Given to the caller as `done`, which may run after the row is gone, hence the weak pointers.
    auto reset = [weakField, weakConfirm] {
        if (auto shown = weakField.lock()) shown->setText(passwordPlaceholder());
        ButtonHelper::disable(weakConfirm.lock());
    };
    ButtonHelper::make(confirm, LanguageManager::singleton().translate("button_caption_confirm"),
                       [weakField, reset, onConfirm = std::move(onConfirm)](const std::shared_ptr<rt::MovieClip>&) {
                           auto typedField = weakField.lock();
                           if (!typedField) return;
                           // Read before the guard, so later edits of the field do not alter what
                           // is confirmed.
                           const std::string password = typedField->text();
                           unlessDemoAccount([password, reset, onConfirm] {
                               if (onConfirm) onConfirm(password, reset);
                           });
                       });
    // Stays disabled until the field is tapped, which keeps the placeholder from being confirmed
    // as a password.
    ButtonHelper::disable(confirm);
    // Every tap empties the field, including text already typed, and an empty text can then be
    // confirmed.
    field->addEventListener(rt::EventType::PointerDown, [weakField, weakConfirm](rt::Event&) {
        if (auto tapped = weakField.lock()) tapped->setText("");
        ButtonHelper::enable(weakConfirm.lock());
    });
    return row;
}

}  // namespace hovrel
