#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hovrel {

class Device;
class MobileScene;

// What the status popups decide and write, apart from the popups.
namespace StatusTexts {

// "log_title" with the translation of a record's name.
std::string title(const std::string& name);

// How long ago `actionTime` was on the server clock: "time_desc_min" below an
// hour, else "time_desc_hour_min". An action time of 0 (none recorded) and
// one later than `serverTime` (clock skew) count as 0.
std::string elapsed(std::int64_t actionTime, std::int64_t serverTime);

// The content of a switch (source, state, start time, elapsed time), of a
// curtain and of a mobile scene (source and operation time).
std::string switchContent(const Device& relay, std::int64_t serverTime);
std::string curtainContent(const Device& curtain);
std::string sceneContent(const MobileScene& scene);

// The member that a mobile group's popup shows, chosen one member at a time
// in the order of the group's members. `onState` is the group's on-state
// (0 none on, 1 some, 2 all): with none on, the member switched last; else,
// among those on, the one on longest. The first candidate is taken; on equal
// action times the one met first stays.
struct Candidate {
    std::int32_t value = 0;
    std::int64_t actionTime = 0;
};
bool takesOver(int onState, const std::optional<Candidate>& kept, const Candidate& member);

}  // namespace StatusTexts

}  // namespace hovrel
