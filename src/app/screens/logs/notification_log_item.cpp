/*
 * Turns one Notification into a row of the message log. The clip is created first, then gets its
 * sort key and its three texts, the last of them from info. An alarm message then becomes a button
 * that passes its alarm id and account to the caller's callback, while the other rows are stopped
 * on frame 1.
 */
#include "app/screens/logs/notification_log_item.h"

#include "app/managers/language_manager.h"
#include "app/objects/notification.h"
#include "app/screens/logs/record_texts.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

namespace {

void show(const rt::MovieClip& row, const char* field, const std::string& text) {
    if (auto shown = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(field))) shown->setText(text);
}

// The content may have another shape than expected, so the key is looked up only in an object and
// read only as a string; an "alarmId" of 7, a number, gives the empty string.
std::string alarmIdOf(const Notification& message) {
    const auto& content = message.content();
    if (!content.is_object()) return "";
    const auto found = content.find("alarmId");
    return found != content.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::string NotificationLogItem::info(const Notification& message) {
    rt::Json params = RecordTexts::dateFields(message.time());
    params["accountId"] = message.accountId();
    // Added last, so a content entry named "accountId" or "day" wins over the value set above.
    RecordTexts::addTranslatedContent(params, message.content());
    return LanguageManager::singleton().translate("notify_body_" + message.type(), params);
}

std::shared_ptr<rt::MovieClip> NotificationLogItem::make(const Notification& message, const AlarmTap& onAlarm) {
    std::shared_ptr<rt::MovieClip> row;
    // The callback writes to a local by reference, so it must run before make returns; if it has
    // not run by the check below, the row counts as missing.
    AssetHelper::makeMovieClipInternel(CLASS_NAME, {},
                                       [&row](const std::shared_ptr<rt::MovieClip>& clip, const std::any&) { row = clip; });
    if (!row) return nullptr;
    row->setProperty(ORDER, static_cast<std::int64_t>(message.time()));
    show(*row, "tfDate", RecordTexts::dateText("notification_log_time", message.time()));
    show(*row, "tfAccount", message.accountId());
    show(*row, "tfInfo", info(message));
    if (message.type() == ALARM_TYPE && onAlarm) {
        // Id and account are copied into the closure, because the tap comes after make has
        // returned and must not rely on the message still existing.
        ButtonHelper::make(row, "", [onAlarm, alarmId = alarmIdOf(message), accountId = message.accountId()](
                                        const std::shared_ptr<rt::MovieClip>&) { onAlarm(alarmId, accountId); });
    } else {
        row->gotoAndStop(1);
    }
    return row;
}

}  // namespace hovrel
