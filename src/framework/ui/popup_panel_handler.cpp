/*
 * Adds stacking, fading and input blocking to the panel lifecycle. start() puts the panel on the
 * manager's stack before the base requests the clip, and onLoaded() later fills it with the mask
 * and the clip. The fades' end callbacks drive the last steps: fading in ends in onActived(),
 * fading out in onDeactive(), which takes the panel off the stack.
 */
#include "framework/ui/popup_panel_handler.h"

#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "runtime/tween/tween.h"

namespace hovrel {

PanelHandler& PopupPanelHandler::start(const PanelParam& param) {
    // 0 tells popup() to use the panel's own align(). A given alignment lasts until the next
    // resize, which places the panel by align() again.
    const int align = static_cast<int>(param.number("align").value_or(0));
    PanelManager::singleton()->popup(std::static_pointer_cast<PopupPanelHandler>(shared_from_this()), align);
    return PanelHandler::start(param);
}

int PopupPanelHandler::align() const { return PanelManager::ALIGN_CENTER; }

void PopupPanelHandler::onLoaded(const IAssetLoader* loader) {
    if (useMaskPanel()) {
        _maskPanel = std::make_shared<rt::Shape>();
        drawMaskPanel();
        // The mask goes to index 0 before the base adds the clip, so that the clip lies above it.
        addChildAt(_maskPanel, 0);
    }
    PanelHandler::onLoaded(loader);
    if (auto clip = panel()) {
        clip->setScale(PanelManager::singleton()->scale());
        clip->setAlpha(FADE_FROM);
    }
}

void PopupPanelHandler::onActive() {
    auto clip = panel();
    if (clip) clip->setAlpha(FADE_FROM);
    PanelHandler::onActive();
    if (!clip) return;
    std::weak_ptr<PopupPanelHandler> weak = std::static_pointer_cast<PopupPanelHandler>(shared_from_this());
    rt::Tween::to(clip, {{rt::TweenProperty::Alpha, 1}}, FADE_IN_MS, rt::Easing::BackOut, [weak] {
        if (auto self = weak.lock()) self->onActived();
    });
}

void PopupPanelHandler::close() {
    auto clip = panel();
    // Without this check, closing a panel that is not loaded or already deactivated would start a
    // fade that deactivates it again.
    if (!clip || !isLoaded() || !isActived()) return;
    std::weak_ptr<PopupPanelHandler> weak = std::static_pointer_cast<PopupPanelHandler>(shared_from_this());
    rt::Tween::to(clip, {{rt::TweenProperty::Alpha, FADE_FROM}}, FADE_OUT_MS, rt::Easing::BackIn, [weak] {
        if (auto self = weak.lock()) self->onDeactive();
    });
}

void PopupPanelHandler::onResize() {
    if (auto clip = panel()) clip->setScale(PanelManager::singleton()->scale());
    if (_maskPanel) drawMaskPanel();
}

void PopupPanelHandler::drawMaskPanel() {
    const auto& manager = PanelManager::singleton();
    const double w = manager->screenWidth();
    const double h = manager->screenHeight();
    auto& graphics = _maskPanel->graphics();
    graphics.clear();
    graphics.beginFill(0x000000, 0);
    // Reaches a full screen size in each direction from the panel's origin, which is not the
    // screen's corner: for 640 × 960 it starts at (-640, -960) and measures 1280 × 1920.
    graphics.drawRect(-w, -h, 2 * w, 2 * h);
    graphics.endFill();
}

}  // namespace hovrel
