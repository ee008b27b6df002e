#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {

// The first-run naming of the relays: the user touches the local key of each
// switch, the server reports it as the event "device_press", and the screen
// opens the rename dialog for that relay (a second press retargets it). One
// line counts the switches of the current gateway, their relays and the
// relays still unnamed; each count shows 0, 0, 0 at once and the counts as
// they stand at most 1000 ms after the last record came in (one merged
// refresh per 1000 ms). Counting runs at each activation, after each rename
// made here, and on every update of a relay, open or not. Skip and the back
// key close it.
class RelayRenamePanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* HELP_KEY = "help_relay_rename";
    static constexpr const char* UNNAMED = "device_unknown";
    static constexpr double REFRESH_DELAY_MS = 1000;

    static const std::shared_ptr<RelayRenamePanelHandler>& singleton();

    RelayRenamePanelHandler();
    ~RelayRenamePanelHandler() override;

    std::string panelId() const override { return "PanelRelayRename"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // The counted switches, their relays and the unnamed ones, by id.
    const std::vector<std::string>& nodes() const { return _nodes; }
    const std::vector<std::string>& relays() const { return _relays; }
    const std::vector<std::string>& unnamed() const { return _unamed; }

protected:
    void onActive() override;

private:
    void count();
    void countNode(const std::string& nodeId, const std::vector<std::string>& relayIds, const LatestToken& token);
    void askRefresh();
    void showCounts();
    void onServerEvent(const GameMessage& message);
    void openRename(const std::string& deviceId);
    std::weak_ptr<RelayRenamePanelHandler> weakSelf();

    std::vector<std::string> _nodes;
    std::vector<std::string> _relays;
    std::vector<std::string> _unamed;
    MessageCallback _onServerEvent;
    MessageCallback _onRecordUpdate;
};

}  // namespace hovrel
