#pragma once

#include "runtime/display/stage.h"
#include "runtime/qt/stage_renderer.h"

#include <QInputMethodEvent>
#include <QRasterWindow>

#include <memory>

namespace rt::qt {

// The application window: shows a stage and feeds it the window's size,
// pointer (mouse, or the first finger of a touch), keys, typed and pasted text,
// input-method composition and the application's active state. It repaints
// only when the stage asks for it, and only what changed: at each frame
// request it takes the stage's damage, and a paint draws only its region
// (an exposure or a resize draws everything). With
// HOVREL_EXIT_AFTER_FIRST_FRAME set in the environment (start-up benchmarks),
// the window writes "first frame" to standard output once it has drawn the
// stage the first time and quits.
class StageWindow : public QRasterWindow, public StageHost {
public:
    explicit StageWindow(std::shared_ptr<Stage> stage);
    ~StageWindow() override;

    Stage& stage() { return *_stage; }
    // How many times the window has drawn the stage.
    int paintCount() const { return _paintCount; }
    // The region the last drawing covered, in window coordinates.
    const QRegion& lastPaintedRegion() const { return _lastPaintedRegion; }

    // StageHost
    void requestRender() override;
    void setPointerShape(PointerShape shape) override;
    void setPointerVisible(bool visible) override;
    void setSoftKeyboardVisible(bool visible) override;
    void inputStateChanged() override;
    void exit() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Hands what changed on the stage to the window's dirty region.
    void takeStageDamage();
    void inputMethodEvent(QInputMethodEvent* event);
    void answerInputMethodQuery(QInputMethodQueryEvent* query);
    void applicationStateChanged(Qt::ApplicationState state);
    void updateCursor();
    void reportFirstFrame();

    std::shared_ptr<Stage> _stage;
    StageRenderer _renderer;
    int _paintCount = 0;
    bool _exitAfterFirstFrame = false;
    QRegion _lastPaintedRegion;
    int _touchId = -1;
    bool _active = true;
    PointerShape _pointerShape = PointerShape::Auto;
    bool _pointerVisible = true;
};

}  // namespace rt::qt
