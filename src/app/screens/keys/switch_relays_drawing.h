#pragma once

#include "framework/task/latest_task.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Node;
class SwitchPicture;

// Names the relays of `node` on the switch picture: its devices are loaded in
// slot order, those that cannot be had or are not relays skipped, and the
// n-th relay met takes key n - 1 of sub-pictures n to 4, with the name of the
// relay it remote-controls when it has one; the sub-picture of the relay
// count is the one left shown. Loads that arrive after `token` was replaced
// draw nothing.
void drawSwitchRelays(const SwitchPicture& picture, const Node& node, const LatestToken& token);

// Loads relay `relayId` and, when it is found, writes its name in parentheses
// as the association of `relayKey`; otherwise the key keeps its text.
void showAssociateOf(const std::shared_ptr<rt::MovieClip>& relayKey, const std::string& relayId, const LatestToken& token);

// A tap on the IR detect-length button of `nodeId`'s switch, whose state
// before the tap was `state`: the next length (0, 1, 2, 0, ...) shows at once
// and is sent; the answer shows it again.
void sendNextIrLength(const SwitchPicture& picture, const std::string& nodeId, int state);

}  // namespace hovrel
