#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The help viewer: the title "panel_title_help" over one drawn help page in a
// vertical scrolling list. The page is the library class named by the help
// key, followed by "_en" unless the device language is exactly "zh-CN"; a
// key without a page shows an empty list. Started with "info" (the help key,
// a text); without it nothing opens.
class HelpPanelHandler : public PopupPanelHandler {
public:
    static constexpr const char* ENGLISH_SUFFIX = "_en";

    static const std::shared_ptr<HelpPanelHandler>& singleton();

    HelpPanelHandler();
    ~HelpPanelHandler() override;

    std::string panelId() const override { return "PanelHelp"; }
    bool internelAsset() const override { return true; }
    // Opens the viewer for param's "info"; without it opens nothing (the
    // dialog stays as it is) and returns the dialog.
    PanelHandler& start(const PanelParam& param = {}) override;
    void onLoaded(const IAssetLoader* loader) override;

    // The page class shown for `info` in the device's language.
    static std::string pageFor(const std::string& info);

protected:
    void onActive() override;
    void onActived() override;

private:
    std::string _info;
};

}  // namespace hovrel
