#pragma once

#include "framework/task/latest_task.h"
#include "framework/ui/popup_panel_handler.h"

#include <string>

namespace hovrel {

// What the four status popups share: the drawn panel "PanelLog" (each popup
// makes its own copy), its title and content fields, the OK button and the
// back key that close it. Every activation empties both fields, then fills
// them from the cache; each fill is tied to its opening by a LatestTask
// token, so an answer for an earlier opening, or one arriving after the
// popup has closed, writes nothing.
class LogPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* PANEL_ID = "PanelLog";

    std::string panelId() const override { return PANEL_ID; }
    bool internelAsset() const override { return true; }

    std::string titleText() const;
    std::string contentText() const;

protected:
    LogPanelHandler();

    void onActive() override;
    void onDeactive() override;
    // Loads the popup's records; callbacks are made with `token` (LatestTask::make).
    virtual void fill(const LatestToken& token) = 0;

    void showTitle(const std::string& text) const;
    void showContent(const std::string& text) const;
    // The popup itself, for callbacks to hold weakly.
    template <class Self>
    std::weak_ptr<Self> weakAs() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    void write(const char* field, const std::string& text) const;
    std::string read(const char* field) const;
    void invalidate();

    LatestToken _token{LatestTask::acquire(TaskKey(static_cast<const void*>(this)))};
};

}  // namespace hovrel
