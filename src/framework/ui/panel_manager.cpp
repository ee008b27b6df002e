/*
 * Keeps the open popup panels as children of one sprite and fits them to the screen. setup()
 * records the sizes and listens for the stage's resizes; each resize runs resized(), which
 * recomputes scale and origin, then places the popup panels and tells them to rescale. Panels read
 * the scale and screen size back through singleton(), so that state is shared by all of them.
 * Opening a panel only adds and places it, while close() leaves the removal to the panels.
 */
#include "framework/ui/panel_manager.h"

#include "framework/misc/process_state.h"
#include "framework/ui/popup_panel_handler.h"
#include "runtime/display/stage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hovrel {
namespace {

// Clamps before the cast, because converting a double outside the target's range is undefined; 3e9
// becomes 2147483647.
std::int32_t toInt32(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (!(value == value)) return 0;  // NaN
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Half of `size` as an integer, rounded toward minus infinity.
std::int32_t half(std::int32_t size) { return size >> 1; }

}  // namespace

const std::shared_ptr<PanelManager>& PanelManager::singleton() {
    static std::shared_ptr<PanelManager> instance = std::make_shared<PanelManager>();
    static const bool registered = [] {
        registerProcessStateReset([] {
            if (auto* parent = instance->parent()) parent->removeChild(instance);
            // Detached here rather than left to the destructor, which would wait until the last
            // owner lets go of the old manager.
            instance->stopFollowingStage();
            instance = std::make_shared<PanelManager>();
        });
        return true;
    }();
    (void)registered;
    return instance;
}

PanelManager::~PanelManager() { stopFollowingStage(); }

void PanelManager::setup(const std::shared_ptr<rt::Stage>& stage, const PanelParam& settings) {
    // Must come before `_stage` is replaced, since the old listener is removed through the old
    // stage.
    stopFollowingStage();
    _stage = stage;
    _screenWidth = stage ? stage->stageWidth() : 0;
    _screenHeight = stage ? stage->stageHeight() : 0;
    _windowWidth = 640;
    _windowHeight = 960;
    _scale = 1;
    // A screen size given in the settings holds until the first resize, which reads the stage
    // again; the window size stays.
    _screenWidth = settings.number("screenWidth").value_or(_screenWidth);
    _screenHeight = settings.number("screenHeight").value_or(_screenHeight);
    _windowWidth = settings.number("windowWidth").value_or(_windowWidth);
    _windowHeight = settings.number("windowHeight").value_or(_windowHeight);
    if (!stage) return;
    std::weak_ptr<PanelManager> weak = std::static_pointer_cast<PanelManager>(shared_from_this());
    _resizeListener = stage->addEventListener(rt::EventType::Resize, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->resized();
    });
}

void PanelManager::stopFollowingStage() {
    if (auto stage = _stage.lock(); stage && _resizeListener) stage->removeEventListener(rt::EventType::Resize, _resizeListener);
    _resizeListener = nullptr;
}

void PanelManager::popup(const std::shared_ptr<PopupPanelHandler>& panel, int align) {
    if (!panel) return;
    addChild(panel);
    place(*panel, align == 0 ? panel->align() : align);
}

void PanelManager::close() {
    // Works on a copy, so a panel that leaves the stack while closing does not disturb the loop.
    const auto stack = children();
    for (auto child = stack.rbegin(); child != stack.rend(); ++child) {
        if (auto panel = std::dynamic_pointer_cast<PopupPanelHandler>(*child)) panel->close();
    }
}

void PanelManager::resized() {
    auto stage = _stage.lock();
    if (!stage) return;
    _screenWidth = stage->stageWidth();
    _screenHeight = stage->stageHeight();
    _scale = std::min(_screenWidth / _windowWidth, _screenHeight / _windowHeight);
    const std::int32_t width = toInt32(_screenWidth);
    const std::int32_t height = toInt32(_screenHeight);
    // The vertical origin comes out as half the scaled window's height. For a 640 × 1160 screen
    // and a 640 × 960 window the scale is min(1, 1.208) = 1, so y = 580 - (1160 - 960) / 2 = 480.
    setPosition(half(width), half(height) - (_screenHeight - _windowHeight * _scale) / 2);
    for (const auto& child : std::vector(children())) {
        auto panel = std::dynamic_pointer_cast<PopupPanelHandler>(child);
        if (!panel) continue;
        place(*panel, panel->align());
        panel->onResize();
    }
}

// Offsets are relative to the manager's origin. ALIGN_CENTER matches no branch and leaves 0, and
// if opposite flags are combined, right and bottom win. An odd width rounds downward on both
// sides: 641 gives -321 for left and 320 for right.
void PanelManager::place(PopupPanelHandler& panel, int align) const {
    const std::int32_t width = toInt32(_screenWidth);
    const std::int32_t height = toInt32(_screenHeight);
    double x = 0;
    double y = 0;
    if (align & ALIGN_LEFT) x = half(-width);
    if (align & ALIGN_RIGHT) x = half(width);
    if (align & ALIGN_TOP) y = half(-height);
    if (align & ALIGN_BOTTOM) y = half(height);
    panel.setPosition(x, y);
}

}  // namespace hovrel
