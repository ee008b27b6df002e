/*
 * Stands in for a real host by counting the stage's requests and keeping the latest value of each
 * setting. The fields are public and start at their defaults, so a test reads them directly and
 * can set a counter back to 0 between steps.
 */
#pragma once

#include "runtime/display/stage_host.h"

namespace rt::testing {

// A stage host that records what the stage asked of it.
class RecordingStageHost final : public StageHost {
public:
    void requestRender() override { ++renderRequests; }
    void setPointerShape(PointerShape shape) override { pointerShape = shape; }
    void setPointerVisible(bool visible) override { pointerVisible = visible; }
    // Only requests to show the keyboard are counted, including repeated ones: show, show, hide
    // leaves a count of 2 and the flag false.
    void setSoftKeyboardVisible(bool visible) override {
        softKeyboardVisible = visible;
        if (visible) ++softKeyboardRequests;
    }
    void inputStateChanged() override { ++inputStateChanges; }
    void exit() override { ++exits; }

    int renderRequests = 0;
    PointerShape pointerShape = PointerShape::Auto;
    bool pointerVisible = true;
    bool softKeyboardVisible = false;
    int softKeyboardRequests = 0;
    int inputStateChanges = 0;
    int exits = 0;
};

}  // namespace rt::testing
