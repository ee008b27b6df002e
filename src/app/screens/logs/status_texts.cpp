/*
 * Builds the texts of the status popups and decides which member stands for a group. Sources,
 * states and start times go through RecordTexts, while elapsed works on raw server seconds, so
 * both its arguments must be on the server clock. The choice of a member keeps no state: the
 * caller passes in the candidate kept so far.
 */
#include "app/screens/logs/status_texts.h"

#include "app/managers/language_manager.h"
#include "app/objects/device.h"
#include "app/objects/mobile_scene.h"
#include "app/screens/logs/record_texts.h"

#include <algorithm>
#include <limits>

namespace hovrel::StatusTexts {

namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t MINUTES_PER_HOUR = 60;

std::string startTime(std::int64_t actionTime) { return RecordTexts::dateText("log_time", actionTime); }

}  // namespace

std::string title(const std::string& name) {
    const auto& language = LanguageManager::singleton();
    // The name is translated by itself first, so a name that is a language key appears as its text
    // inside the title.
    return language.translate("log_title", {{"name", language.translate(name)}});
}

std::string elapsed(std::int64_t actionTime, std::int64_t serverTime) {
    // Server time less action time, without overflowing on a far-off action time.
    std::int64_t seconds = 0;
    // An action time of 0 skips the subtraction and leaves 0 seconds, where otherwise the whole
    // server time would count as elapsed. On overflow the builtin leaves a wrapped result, which
    // the maximum replaces.
    if (actionTime != 0 && __builtin_sub_overflow(serverTime, actionTime, &seconds))
        seconds = std::numeric_limits<std::int64_t>::max();
    // An action at 1000 with a server time of 990 gives -10, which becomes 0.
    seconds = std::max<std::int64_t>(0, seconds);
    // Divisions drop the remainder: 7530 seconds are 125 minutes, thus 2 hours and 5 minutes.
    std::int64_t minutes = seconds / SECONDS_PER_MINUTE;
    const std::int64_t hours = minutes / MINUTES_PER_HOUR;
    minutes -= hours * MINUTES_PER_HOUR;
    const auto& language = LanguageManager::singleton();
    if (hours > 0) return language.translate("time_desc_hour_min", {{"hour", hours}, {"min", minutes}});
    return language.translate("time_desc_min", {{"min", minutes}});
}

std::string switchContent(const Device& relay, std::int64_t serverTime) {
    return LanguageManager::singleton().translate(
        "log_content", {{"source", RecordTexts::sourceText(relay.actionSource())},
                        {"state", RecordTexts::deviceStateText(relay.value())},
                        {"start_time", startTime(relay.actionTime())},
                        {"elapsed_time", elapsed(relay.actionTime(), serverTime)}});
}

std::string curtainContent(const Device& curtain) {
    return LanguageManager::singleton().translate(
        "log_curtain_content",
        {{"source", RecordTexts::sourceText(curtain.actionSource())}, {"start_time", startTime(curtain.actionTime())}});
}

std::string sceneContent(const MobileScene& scene) {
    return LanguageManager::singleton().translate(
        "log_scene_content",
        {{"source", RecordTexts::sourceText(scene.actionSource())}, {"start_time", startTime(scene.actionTime())}});
}

bool takesOver(int onState, const std::optional<Candidate>& kept, const Candidate& member) {
    // The strict comparison keeps the first on a tie: with 100 kept, 200 takes over but another
    // 100 does not.
    if (onState == 0) return !kept || member.actionTime > kept->actionTime;
    // Tested before the kept candidate, so a member that is off is not taken even as the first.
    if (member.value != 1) return false;
    // The earlier time has been on longer: with 300 kept, 200 takes over.
    return !kept || member.actionTime < kept->actionTime;
}

}  // namespace hovrel::StatusTexts
