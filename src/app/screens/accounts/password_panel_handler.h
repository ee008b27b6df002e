#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The change of the own password: the old one, the new one and its
// repetition, all masked. OK checks the repetition, then the new password
// (6 to 8 characters with a letter or digit), refuses the demo account and
// sends the change; on success a dialog says so and its OK closes the
// screen. A remembered password becomes the new one. The fields are emptied
// each time the screen has gone.
class PasswordPanelHandler : public PopupPanelHandler {
public:
    static const std::shared_ptr<PasswordPanelHandler>& singleton();

    PasswordPanelHandler();
    ~PasswordPanelHandler() override;

    std::string panelId() const override { return "PanelPassword"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

protected:
    void onDeactive() override;

private:
    void confirm();
    std::string fieldText(const char* name) const;
};

}  // namespace hovrel
