#pragma once

#include "app/screens/area/relay_item.h"

#include <memory>

namespace hovrel {

// A curtain of the area control screen: a "CurtainItem" clip with the name
// (`tfName`), `btnOpen`, `btnPause` and `btnClose` (two-state buttons
// without captions, state 1 while the node is offline) and `scheduleIcon`.
// Each button sends its value in either state; a double tap on any of them
// opens the curtain's status popup and a press its setting menu. It follows
// the updates of its relay and its node.
class CurtainItem final : public RelayItem {
public:
    static constexpr const char* CLASS_NAME = "CurtainItem";

    // Nothing when the clip cannot be made. The item's ORDER is the relay id.
    static std::shared_ptr<CurtainItem> make(std::shared_ptr<Relay> relay, const Node& node);

protected:
    void showRelay() override;
    void showNode(const Node& node) override;

private:
    CurtainItem(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<Relay> relay);
    void makeButtons();
};

}  // namespace hovrel
