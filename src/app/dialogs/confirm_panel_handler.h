#pragma once

#include "framework/ui/popup_panel_handler.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class ButtonHandler;

// The message and question dialog: a text with OK, or with OK and Cancel. A
// new dialog is made for every message (std::make_shared, then start), so
// several can stand at once, each above those started before it.
//
// Keys of the start parameters (a key that is absent, or holds an empty
// text, zero or no callback, leaves the default):
//   "info"       a text                 the message, already looked up; ""
//   "caption"    a text                 the title; ""
//   "style"      a number               STYLE_YES or STYLE_YESNO (bit 2 wins); STYLE_YES
//   "cbConfirm"  a callback of void()   runs when OK is tapped, at once
//   "cbClose"    a callback of void()   runs each time the dialog has
//                                       gone, however it was closed (kept from
//                                       an earlier start when none is given)
// OK closes the dialog and runs cbConfirm at most once per showing; Cancel
// and the back key close it without cbConfirm.
class ConfirmPanelHandler : public PopupPanelHandler {
public:
    using Callback = std::function<void()>;

    static constexpr unsigned STYLE_YES = 1;
    static constexpr unsigned STYLE_YESNO = 2;
    static constexpr const char* CAPTION_YES = "confirm_button_yes";
    static constexpr const char* CAPTION_NO = "confirm_button_no";

    ConfirmPanelHandler();
    ~ConfirmPanelHandler() override;

    std::string panelId() const override { return "PanelConfirm"; }
    bool internelAsset() const override { return true; }
    void onLoaded(const IAssetLoader* loader) override;

    // Replaces the message at once, on screen and stored.
    void setInfo(const std::string& text);
    const std::string& info() const { return _info; }

    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void onActive() override;
    void onDeactive() override;

private:
    void confirm();
    void showButtons(bool one, bool two);

    std::string _info;
    std::string _caption;
    unsigned _style = STYLE_YES;
    Callback _cbConfirm;
    Callback _cbClose;
    std::shared_ptr<ButtonHandler> _btnYes;
    std::shared_ptr<ButtonHandler> _btnYes2;
    std::shared_ptr<ButtonHandler> _btnNo;
};

}  // namespace hovrel
