#pragma once

#include "app/screens/area/relay_item.h"

#include <memory>

namespace hovrel {

// A switch of an area control screen: a "SocketItem" clip for a socket node,
// else a "RelayItem", made into a three-state button captioned with the
// relay's name (SwitchLook), with the marks `scheduleIcon` (a valid schedule)
// and `irIcon` (a node with a presence sensor). It follows the updates of its
// relay and its node. A tap switches the relay (the look follows the record
// that comes back); a double tap opens the relay's status popup and a press
// its setting menu, through their routes.
class SwitchItem final : public RelayItem {
public:
    static constexpr const char* RELAY_CLASS = "RelayItem";
    static constexpr const char* SOCKET_CLASS = "SocketItem";

    // Nothing when the clip cannot be made. The item's ORDER is the relay id.
    static std::shared_ptr<SwitchItem> make(std::shared_ptr<Relay> relay, const Node& node);

protected:
    void showRelay() override;
    void showNode(const Node& node) override;

private:
    SwitchItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay, int definition);
    void makeButton();

    // The node's definition when the item was made: it decides the IR mark.
    int _definition;
};

}  // namespace hovrel
