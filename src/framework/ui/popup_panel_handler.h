#pragma once

#include "framework/ui/panel_handler.h"

#include <memory>

namespace rt {
class Shape;
}

namespace hovrel {

// The base of every screen and dialog. A start puts it on top of the panel
// stack; it fades in over FADE_IN_MS (back easing out) from FADE_FROM and, at
// the end of the fade-in, runs onActived. close() fades it out over
// FADE_OUT_MS (back easing in) and deactivates it at the end, so that it stays
// active, on the stack and open to input until then. A fade started on the
// clip replaces the one running, whose end never comes: a start during the
// fade-out keeps the panel open, a close during the fade-in skips onActived.
// Beneath its clip a transparent rectangle covering the whole screen keeps
// pointer input from the panels below.
class PopupPanelHandler : public PanelHandler {
public:
    static constexpr double FADE_IN_MS = 300;
    static constexpr double FADE_OUT_MS = 500;
    static constexpr double FADE_FROM = 0.1;

    void onLoaded(const IAssetLoader* loader) override;
    void close() override;
    // Scales the clip again and redraws the input-blocking rectangle for the
    // manager's current screen.
    virtual void onResize();
    int align() const override;
    // "align": an alignment of PanelManager for this placement (absent: the panel's own).
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    virtual bool useMaskPanel() const { return true; }
    void onActive() override;

private:
    void drawMaskPanel();

    std::shared_ptr<rt::Shape> _maskPanel;
};

}  // namespace hovrel
