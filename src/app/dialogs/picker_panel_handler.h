#pragma once

#include "framework/ui/popup_panel_handler.h"

#include "runtime/json/json_fwd.h"

#include <memory>
#include <vector>

namespace hovrel {

class PickerWheel;

// The common part of the date and time pickers: wheels filled once at load
// and scrolled to their values at each activation, a confirm button
// "btnConfirm" captioned "confirm_button_yes" that hands the values to the
// caller and closes the picker, and the back key, which closes it without a
// call. A picker's values come from the device clock unless the start
// parameters give them.
class PickerPanelHandler : public PopupPanelHandler {
public:
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

protected:
    explicit PickerPanelHandler(std::vector<std::shared_ptr<PickerWheel>> wheels);
    ~PickerPanelHandler() override;

    void onActive() override;
    // Hands the current values to the kept callback.
    virtual void confirmValues() = 0;
    // Sets a wheel's value from the start parameter `key` when present.
    void takeValue(PickerWheel& wheel, const PanelParam& param, std::string_view key);
    // The device's present local date and time, as formatDateObj gives it.
    static rt::Json deviceNow();
    // A number of such a date: "year", "month", "day", "hour" or "min".
    static int dateField(const rt::Json& date, const char* key);

    std::vector<std::shared_ptr<PickerWheel>> _wheels;
};

}  // namespace hovrel
