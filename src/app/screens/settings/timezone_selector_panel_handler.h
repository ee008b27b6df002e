#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
}

namespace hovrel {

struct TimezoneEntry;

// The time-zone selector: the zones of the built-in configuration, one row
// each ("TimezoneItem"), sorted on the absolute offset, highest first, the
// gateway's current zone marked. A tap on a row's mark closes the selector
// and, unless the logged-in account is the demo account (or cannot be
// loaded), hands the zone to the function given to `start`.
//
// Start parameters:
//   "cbConfirm"  TimezoneSelectorPanelHandler::Callback  replaced at every
//                start; a start without it keeps none
class TimezoneSelectorPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(const std::string& name, int offset)>;

    static constexpr const char* LIST = "timezoneList";
    static constexpr const char* ORDER = "order";

    static const std::shared_ptr<TimezoneSelectorPanelHandler>& singleton();

    TimezoneSelectorPanelHandler();
    ~TimezoneSelectorPanelHandler() override;

    std::string panelId() const override { return "PanelTimezoneSelector"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onActive() override;
    void onActived() override;

private:
    void fill();
    void addRow(const TimezoneEntry& zone, const std::string& current);
    void chosen(const TimezoneEntry& zone);
    std::shared_ptr<rt::DisplayObjectContainer> list() const;

    Callback _cbConfirm;
};

}  // namespace hovrel
