#pragma once

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;
class RemoterCustom;

// An air-conditioner preset key ("ir_custom_air"): a two-state button, state
// 0 while a preset is set and 1 while none is, showing the preset's mode and
// wind as pictures (children "mode" and "wind", by frame) and its
// temperature ("tfTemp"). It follows its RemoterCustom record until its
// clean-up runs. A tap sends the preset's code; a press opens the preset
// dialog and, once that is confirmed, learns the preset anew.
struct AirPresetKey {
    static constexpr double NEW_PRESET_TEMP = 20;

    static void make(const std::shared_ptr<rt::MovieClip>& clip, const std::string& name,
                     const std::shared_ptr<Remoter>& remoter);
    static void update(const std::shared_ptr<rt::MovieClip>& clip, const std::string& name, const Remoter& remoter);
    // Shows `custom`, or no preset when it is null.
    static void draw(rt::MovieClip& clip, const RemoterCustom* custom);
};

}  // namespace hovrel
