#pragma once

#include "runtime/json/json_fwd.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The texts that the status, log and record screens build from records. Every
// time is shown on the gateway's wall clock (HelperManager::gatewayClock read
// on the UTC calendar), so that a phone in any zone shows what the clock at
// home shows, and the day groups of the lists fall on the same days.
namespace RecordTexts {

// The calendar fields ("year", "month", "day", "hour", "min", "sec", "week")
// of a moment on the gateway's wall clock; an empty object, with one error
// line, for a moment outside the calendar (a server time far off).
rt::Json wallDateFields(std::int64_t wallSeconds);
// The same for server seconds.
rt::Json dateFields(std::int64_t serverSeconds);
// The text of `key` ("log_time", "info_date", ...) with those fields; empty
// outside the calendar.
std::string wallDateText(const char* key, std::int64_t wallSeconds);
std::string dateText(const char* key, std::int64_t serverSeconds);

// "source_" + who acted (0 other, 1 network, 2 local, 3 schedule, 4 IR; any
// other value shows the key).
std::string sourceText(std::int64_t source);
// "device_state_" + the device's value.
std::string deviceStateText(std::int64_t value);

// The parameters of an event text made of a record's `content`: one per
// entry, the translation of a text value (so a language key shows its text)
// and any other value as it stands. Entries are added to `params`, replacing
// one of the same name.
void addTranslatedContent(rt::Json& params, const rt::Json& content);

}  // namespace RecordTexts

}  // namespace hovrel
