#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class RadioHandler;
class TraceScrollHandler;

// Family status: the stays at home that the IR presence switches reported,
// by day, newest first. The tab "Current Status" follows new stays as they
// arrive, "History Status" holds the list still; the choice stays from one
// opening to the next, and the first opening chooses Current once faded in.
class TracePanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* HELP_KEY = "help_trace";
    static constexpr const char* TAB_CURRENT = "btnCurrent";
    static constexpr const char* TAB_HISTORY = "btnHistory";

    static const std::shared_ptr<TracePanelHandler>& singleton();

    TracePanelHandler();
    ~TracePanelHandler() override;

    std::string panelId() const override { return "PanelTrace"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    const std::shared_ptr<TraceScrollHandler>& list() const { return _list; }
    const std::shared_ptr<RadioHandler>& tabs() const { return _tabs; }

private:
    std::shared_ptr<TraceScrollHandler> _list;
    std::shared_ptr<RadioHandler> _tabs;
};

}  // namespace hovrel
