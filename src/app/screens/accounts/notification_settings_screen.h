#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

// What the three message settings screens share: the title, `btnReturn` and
// the back key that close the screen, the one-column list `settingsList`
// sorted on its rows' "order" with the screen's sort options, and the
// followed gateway's id kept from each start ("gatewayId", a text). Every
// activation empties the list and builds it again.
class NotificationSettingsScreen : public PopupPanelHandler {
public:
    static constexpr const char* SETTINGS_LIST = "settingsList";

    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;
    PanelHandler& start(const PanelParam& param = {}) override;

    const std::string& gatewayId() const { return _gatewayId; }

protected:
    NotificationSettingsScreen(std::string titleKey, int sortOptions);

    void onActive() override;
    void onActived() override;
    virtual void build() = 0;
    // Adds a row to the list (nothing for a missing row).
    void addRow(const std::shared_ptr<rt::MovieClip>& row);
    std::shared_ptr<rt::MovieClip> list() const;

private:
    std::string _titleKey;
    int _sortOptions;
    std::string _gatewayId;
};

}  // namespace hovrel
