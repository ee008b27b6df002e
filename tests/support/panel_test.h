#pragma once

#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/popup_panel_handler.h"
#include "runtime/assets/asset_library.h"
#include "support/ui_test.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel::testing {

// A popup panel of the given library class that records its lifecycle steps
// in a shared log ("<class> loaded", "active", "actived", "deactive") and
// closes itself on the back key.
class RecordingPanel : public PopupPanelHandler {
public:
    RecordingPanel(std::string panelClass, std::vector<std::string>& log);

    std::string panelId() const override { return _panelClass; }
    bool internelAsset() const override { return true; }

protected:
    void onLoaded(const IAssetLoader* loader) override;
    void onActive() override;
    void onActived() override;
    void onDeactive() override;

private:
    std::string _panelClass;
    std::vector<std::string>& _log;
};

// A UI test with the panel layer set up on the stage for the 640 × 920 design
// window (and, with `resizeOnce`, resized once, so that the window fills the
// stage at scale 1). Panels come from the built-in library or, when
// `packageJson` is given, from the test's own classes in it (which may use the
// built-in templates and classes).
class PanelTest : public UiTest {
protected:
    explicit PanelTest(const std::string& packageJson = "", bool resizeOnce = true);

    std::shared_ptr<RecordingPanel> makePanel(const std::string& panelClass);
    // The back key as the start-up hands it over: consumed unless the stack answers true.
    bool pressBackKey();
    // Advances past a fade-in or a fade-out.
    void finishFadeIn() { advance(PopupPanelHandler::FADE_IN_MS + 20); }
    void finishFadeOut() { advance(PopupPanelHandler::FADE_OUT_MS + 20); }
    // The panels of the stack, bottom to top.
    std::vector<std::shared_ptr<rt::DisplayObject>> stack() const;

    std::vector<std::string> log;

private:
    std::optional<rt::AssetLibrary> _library;
};

}  // namespace hovrel::testing
