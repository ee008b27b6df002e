/*
 * Turns one SystemLog entry into a row of the operation log. The clip is created first, then gets
 * its frame, its sort key and its three texts. The event text comes from info, whose parameters
 * are taken from the entry's content alone.
 */
#include "app/screens/logs/system_log_item.h"

#include "app/managers/language_manager.h"
#include "app/objects/system_log.h"
#include "app/screens/logs/record_texts.h"
#include "framework/assets/asset_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

namespace {

void show(const rt::MovieClip& row, const char* field, const std::string& text) {
    if (auto shown = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(field))) shown->setText(text);
}

}  // namespace

std::string SystemLogItem::info(const SystemLog& entry) {
    // Starts as an empty object, so an entry whose content is no object is still translated, just
    // without parameters.
    rt::Json params = rt::Json::object();
    RecordTexts::addTranslatedContent(params, entry.content());
    return LanguageManager::singleton().translate("system_log_" + entry.type(), params);
}

std::shared_ptr<rt::MovieClip> SystemLogItem::make(const SystemLog& entry) {
    std::shared_ptr<rt::MovieClip> row;
    AssetHelper::makeMovieClipInternel(CLASS_NAME, {},
                                       [&row](const std::shared_ptr<rt::MovieClip>& clip, const std::any&) { row = clip; });
    // Still null if the callback above has not delivered a clip by now; the caller then gets no
    // row.
    if (!row) return nullptr;
    row->gotoAndStop(1);
    // The raw time is the key, so in the descending list an entry of time 200 stands above one of
    // 100.
    row->setProperty(ORDER, static_cast<std::int64_t>(entry.time()));
    show(*row, "tfDate", RecordTexts::dateText("system_log_time", entry.time()));
    show(*row, "tfInfo", info(entry));
    show(*row, "tfSource", RecordTexts::sourceText(entry.source()));
    return row;
}

}  // namespace hovrel
