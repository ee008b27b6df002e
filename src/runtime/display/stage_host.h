#pragma once

namespace rt {

enum class PointerShape { Auto, Hand };

// What a stage asks of the window that shows it. The backend implements it;
// tests may record the calls.
class StageHost {
public:
    virtual ~StageHost() = default;

    // Something drawn changed: draw the stage again soon (once, however often
    // this is called before the drawing).
    virtual void requestRender() = 0;
    virtual void setPointerShape(PointerShape shape) = 0;
    virtual void setPointerVisible(bool visible) = 0;
    virtual void setSoftKeyboardVisible(bool visible) = 0;
    // The focus, the caret or the text under edit changed (for input methods).
    virtual void inputStateChanged() = 0;
    // End the application.
    virtual void exit() = 0;
};

}  // namespace rt
