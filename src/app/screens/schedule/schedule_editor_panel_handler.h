#pragma once

#include "app/screens/schedule/schedule_time.h"
#include "framework/ui/popup_panel_handler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hovrel {

class TextHandler;

// What the two schedule editors share: toggles (two-state drawn buttons,
// state 1 on), entries of a date button and a time button that edit their
// wall-clock fields in the pickers, the loop field (digits, two by typing),
// help, Back and OK. A start sets every held value to its default (entries
// at the phone's present local time, toggles off, loop 0), then takes the
// keys given: each toggle's key (bool), each entry's key (an rt::Json object
// of "year", "month", "day", "hour" and "min", each optional) and "loop".
// OK refuses the demo account and times that a schedule cannot hold, each
// with a one-button dialog and the editor left open; otherwise it hands the
// entries' seconds (on the gateway's wall clock) and the loop on and closes.
// Back and the back key close without handing anything on.
class ScheduleEditorPanelHandler : public PopupPanelHandler {
public:
    struct Toggle {
        std::string key;
        std::string instance;
        bool on = false;
    };
    struct Entry {
        std::string key;
        std::string dateInstance;
        std::string timeInstance;
        WallClock clock;
    };

    ~ScheduleEditorPanelHandler() override;

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::vector<Toggle>& toggles() const { return _toggles; }
    const std::vector<Entry>& entries() const { return _entries; }
    int loop() const { return _loop; }

protected:
    using Texts = std::vector<std::pair<const char*, const char*>>;

    // `texts`: instance and language key of each label; `helpKey`: the page of btnHelp.
    ScheduleEditorPanelHandler(Texts texts, const char* helpKey, std::vector<Toggle> toggles, std::vector<Entry> entries);

    void onActive() override;
    // The confirmed values: each entry's seconds, in the entries' order, and the loop.
    virtual void confirmed(const std::vector<std::int32_t>& seconds, int loop) = 0;

private:
    void confirm();
    void tapToggle(std::size_t index);
    void pickDate(std::size_t index);
    void pickTime(std::size_t index);
    void showEntry(const Entry& entry) const;
    void showToggle(const Toggle& toggle) const;
    std::weak_ptr<ScheduleEditorPanelHandler> weakSelf();

    Texts _texts;
    std::string _helpKey;
    std::vector<Toggle> _toggles;
    std::vector<Entry> _entries;
    int _loop = 0;
    std::shared_ptr<TextHandler> _loopField;
};

}  // namespace hovrel
