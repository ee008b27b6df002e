#pragma once

#include "framework/ui/panel_param.h"
#include "runtime/display/event_dispatcher.h"
#include "runtime/display/sprite.h"

#include <memory>

namespace rt {
class Stage;
}

namespace hovrel {

class PopupPanelHandler;

// The one container of open panels, the most recently started on top. It
// scales the design window to the screen: the scale is the smaller of the two
// ratios of screen to window, and its own position (the origin around which
// panels are drawn) is the centre of the scaled window, which stands centred
// across the screen with its top on the screen's top.
class PanelManager : public rt::Sprite {
public:
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_LEFT = 2;
    static constexpr int ALIGN_RIGHT = 4;
    static constexpr int ALIGN_TOP = 8;
    static constexpr int ALIGN_BOTTOM = 16;

    static const std::shared_ptr<PanelManager>& singleton();

    PanelManager() = default;
    ~PanelManager() override;

    // Takes the stage's size as the screen, a window of 640 × 960 and scale 1,
    // then "screenWidth", "screenHeight", "windowWidth" and "windowHeight" of
    // `settings` where present, and follows the stage's resizes. Computes
    // neither the scale nor the origin: the first resize does.
    void setup(const std::shared_ptr<rt::Stage>& stage, const PanelParam& settings = {});

    double screenWidth() const { return _screenWidth; }
    double screenHeight() const { return _screenHeight; }
    double windowWidth() const { return _windowWidth; }
    double windowHeight() const { return _windowHeight; }
    double scale() const { return _scale; }
    std::shared_ptr<rt::Stage> gameStage() const { return _stage.lock(); }

    // Puts `panel` on top of the stack, placed by `align` (0: its own).
    void popup(const std::shared_ptr<PopupPanelHandler>& panel, int align = 0);
    // Closes every panel of the stack, the top one first.
    void close();
    // The resize step: screen size, scale and origin again from the stage,
    // then every panel of the stack placed and rescaled.
    void resized();

private:
    void place(PopupPanelHandler& panel, int align) const;
    void stopFollowingStage();

    std::weak_ptr<rt::Stage> _stage;
    rt::EventListener _resizeListener;
    double _screenWidth = 0;
    double _screenHeight = 0;
    double _windowWidth = 640;
    double _windowHeight = 960;
    double _scale = 1;
};

}  // namespace hovrel
