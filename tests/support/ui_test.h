#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "support/pointer_driver.h"
#include "support/process_fixture.h"
#include "support/recording_stage_host.h"

#include <memory>
#include <string>

namespace hovrel::testing {

// A process test with a 640 × 920 stage that a recording host shows, a
// pointer driver for it and the gesture recognizer installed on it.
class UiTest : public ProcessTest {
protected:
    UiTest();
    ~UiTest() override;

    // A sprite that draws a filled w × h rectangle at its origin, placed at (x, y).
    static std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h);
    // A drawn button as the library makes them: `frames` frames, a 100 × 88
    // background and, when `withCaption`, the caption field "tfCaption" showing
    // `drawnCaption` on every frame.
    static std::shared_ptr<rt::MovieClip> buttonClip(const std::string& name, int frames, bool withCaption = true,
                                                      const std::string& drawnCaption = "drawn");
    // The text of the clip's "tfCaption".
    static std::string captionOf(const rt::DisplayObjectContainer& clip);

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    rt::testing::RecordingStageHost host;
    rt::testing::PointerDriver pointer{*stage};
};

}  // namespace hovrel::testing
