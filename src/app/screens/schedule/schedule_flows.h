#pragma once

#include <string>

namespace hovrel {

// The Schedule entries of the long-press menus: each reads the record's
// Schedule records, opens its editor on them (wall clock of the gateway's
// zone) and sends what the editor confirms with "set_schedule", without
// waiting for an answer. A record that cannot be had opens nothing.

// A relay: its on entry (value 1) and its off entry (value 0), both always
// sent, in that order, with the overall enable and the loop.
void openRelaySchedule(const std::string& relayId);

// A scene: its one entry, sent as valid with value 1.
void openSceneSchedule(const std::string& sceneId);

}  // namespace hovrel
