#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class TextHandler;

// The rename dialog: a title, a name field preset with the current name
// (focused with its whole text selected once the dialog has faded in), OK and
// Cancel. OK accepts a name whose length, in UTF-16 code units, lies within
// the configured "limit" "rename_min_length" and "rename_max_length", closes
// the dialog and, unless the logged-in account is the demo account, hands
// the name to the caller, which sends it to the server.
//
// Keys of the start parameters:
//   "caption"      a text                           the title, already looked up; ""
//   "defaultName"  a text                           the preset name; ""
//   "cbConfirm"    a callback of void(std::string)  gets the accepted name (kept
//                                                    from an earlier start when none is given)
class RenamePanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void(const std::string& name)>;

    static const std::shared_ptr<RenamePanelHandler>& singleton();

    RenamePanelHandler();
    ~RenamePanelHandler() override;

    std::string panelId() const override { return "PanelRename"; }
    bool internelAsset() const override { return true; }
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onActive() override;
    void onDeactive() override;

private:
    void confirm();
    void showTexts(const std::string& caption, const std::string& name);

    std::string _caption;
    std::string _defaultName;
    Callback _cbConfirm;
    std::shared_ptr<TextHandler> _name;
};

}  // namespace hovrel
