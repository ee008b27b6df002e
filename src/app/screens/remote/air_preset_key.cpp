/*
 * Ties one key clip to the preset stored under its name in the remoter's `customs()`. The id is
 * looked up afresh for each action, so the key follows a preset that is replaced under the same
 * name. Sending and configuring load the record first, and a confirmed dialog hands its settings
 * to the learning chain. Redraws start from `make()`, `update()` or a matching record update, and
 * set the button state before the record arrives. The clean-up stored on the clip ends the
 * subscription.
 */
#include "app/screens/remote/air_preset_key.h"

#include "app/managers/api.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_custom.h"
#include "app/screens/remote/ir_learning_chain.h"
#include "app/screens/remote/learned_code.h"
#include "app/screens/remote/remoter_air_configure_panel_handler.h"
#include "app/screens/remote/remoter_button_factory.h"
#include "framework/ao/accessor_factory.h"
#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {
namespace {

constexpr int STATE_SET = 0;
constexpr int STATE_UNSET = 1;

std::optional<std::string> presetId(const Remoter& remoter, const std::string& name) {
    return remoter.customs().get(name);
}

// Loads the key's preset record; `cb` gets null when the key has none.
void loadPreset(const Remoter& remoter, const std::string& name, std::function<void(const std::shared_ptr<RemoterCustom>&)> cb) {
    // With no id, `cb` runs before this function returns; otherwise the loader decides when it
    // runs.
    const auto id = presetId(remoter, name);
    if (!id) {
        cb(nullptr);
        return;
    }
    AccessorFactory::singleton().loadAs<RemoterCustom>(*id, std::move(cb));
}

void showFrame(const rt::MovieClip& clip, const char* child, int frame) {
    if (auto picture = std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(child))) picture->gotoAndStop(frame);
}

void sendPreset(const std::shared_ptr<Remoter>& remoter, const std::string& name) {
    if (!presetId(*remoter, name)) return;
    loadPreset(*remoter, name, [](const std::shared_ptr<RemoterCustom>& custom) {
        // A record whose code is not a valid slot sends nothing, as does a failed load.
        if (custom && isCodeSlot(custom->code())) Api::irOperate(custom->ir(), {custom->code()});
    });
}

// Gives the chain its two steps: one deletes the stored preset, the other saves the learned
// controller and slot with the chosen settings. Each reports completion from the API's reply, not
// when the request is sent.
void learnPreset(const std::string& remoterId, const std::string& name, const Api::Json& configure) {
    IrLearningChain::start(
        [remoterId, name](IrLearningChain::Done onRemoved) {
            Api::deleteRemoterCustom(remoterId, name, [onRemoved](const Api::Json&) { onRemoved(); });
        },
        [remoterId, name, configure](const std::string& irId, int slot, IrLearningChain::Done onSaved) {
            Api::saveRemoterCustom(remoterId, name, irId, slot, configure, [onSaved](const Api::Json&) { onSaved(); });
        },
        "confirm_save_remoter_custom_air_ssuccess");
}

void configurePreset(const std::shared_ptr<Remoter>& remoter, const std::string& name) {
    const std::string remoterId = remoter->id();
    loadPreset(*remoter, name, [remoterId, name](const std::shared_ptr<RemoterCustom>& custom) {
        // The fallback applies only when there is no record: a new preset opens at temperature 20,
        // but an existing record without "temp" gives 0. Capturing `custom` by reference is fine
        // because the lambda is used only within this callback.
        const auto setting = [&custom](const char* key, double fallback) {
            return custom ? custom->configure().value(key, 0) : fallback;
        };
        RemoterAirConfigurePanelHandler::singleton()->start(
            {{"mode", setting("mode", 0)},
             {"temp", setting("temp", AirPresetKey::NEW_PRESET_TEMP)},
             {"wind", setting("wind", 0)},
             {"onConfigure", RemoterAirConfigurePanelHandler::Callback([remoterId, name](int mode, int temp, int wind) {
                  learnPreset(remoterId, name, {{"mode", mode}, {"temp", temp}, {"wind", wind}});
              })}});
    });
}

// Redraws the key from its current preset; a load that an older redraw
// started draws nothing.
void redraw(const std::weak_ptr<rt::MovieClip>& weakClip, const std::string& name, const Remoter& remoter) {
    auto clip = weakClip.lock();
    if (!clip) return;
    // The clip's address is the task key, so each key has its own newest redraw and keys do not
    // cancel one another.
    const LatestToken token = LatestTask::acquire(TaskKey(clip.get()));
    // The state depends only on whether an id exists, so it need not wait for the load.
    StateButtonHelper::state(clip, presetId(remoter, name) ? STATE_SET : STATE_UNSET);
    loadPreset(remoter, name, LatestTask::make(token, [weakClip](const std::shared_ptr<RemoterCustom>& custom) {
        if (auto shown = weakClip.lock()) AirPresetKey::draw(*shown, custom.get());
    }));
}

}  // namespace

void AirPresetKey::make(const std::shared_ptr<rt::MovieClip>& clip, const std::string& name,
                        const std::shared_ptr<Remoter>& remoter) {
    StateButtonHelper::make(
        clip, {"", ""}, [remoter, name](const std::shared_ptr<rt::MovieClip>&, int) { sendPreset(remoter, name); },
        [](const std::shared_ptr<rt::MovieClip>&, int) {},
        [remoter, name](const std::shared_ptr<rt::MovieClip>&, int) { configurePreset(remoter, name); });

    std::weak_ptr<rt::MovieClip> weakClip = clip;
    // The clip is held weakly because it owns the clean-up, which owns this callback; a strong
    // pointer would form a cycle. The remoter is held strongly, so it lives at least until the
    // callback is released.
    auto onUpdate = makeMessageCallback([weakClip, name, remoter](const GameMessage& message) {
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (!record || !*record || (*record)->accessorType() != AccessorWrapper::ACCESSOR_TYPE_REMOTERCUSTOM) return;
        // An empty optional never equals an id, so a key without a preset ignores all record
        // updates.
        if (presetId(*remoter, name) == (*record)->id()) redraw(weakClip, name, *remoter);
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, onUpdate);
    clip->setProperty(RemoterButtonFactory::ON_CLEAR, RemoterButtonFactory::Cleanup([onUpdate] {
                          Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, onUpdate);
                      }));
    update(clip, name, *remoter);
}

void AirPresetKey::update(const std::shared_ptr<rt::MovieClip>& clip, const std::string& name, const Remoter& remoter) {
    redraw(clip, name, remoter);
}

void AirPresetKey::draw(rt::MovieClip& clip, const RemoterCustom* custom) {
    // Optional values keep a missing setting apart from a stored 0.
    const auto mode = custom ? custom->configure().get("mode") : std::nullopt;
    const auto wind = custom ? custom->configure().get("wind") : std::nullopt;
    // Frames 2 to 5 show the modes 0 to 3, frames 1 to 4 the winds 0 to 3.
    showFrame(clip, "mode", mode ? std::clamp(*mode, 0, 3) + 2 : 1);
    // A missing wind shares frame 1 with wind 0.
    showFrame(clip, "wind", wind ? std::clamp(*wind, 0, 3) + 1 : 1);
    if (auto temp = std::dynamic_pointer_cast<rt::TextField>(clip.getChildByName("tfTemp")))
        temp->setText(custom ? std::to_string(custom->configure().value("temp", 0)) : std::string());
}

}  // namespace hovrel
