/*
 * Drives a two-state button from taps on one side and from a cached record on the other. A tap
 * changes the display before the request goes out, while activation and record updates both lead
 * to a fresh read that sets the state again. The two concrete buttons differ in their captions,
 * the flag they test and the request they send. Subscribing happens on activation and
 * unsubscribing on deactivation.
 */
#include "app/screens/logs/alarm_blink_button_handler.h"

#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/alarm_action.h"
#include "app/objects/gateway.h"
#include "framework/ao/accessor_factory.h"

namespace hovrel {

namespace {

constexpr int RUNNING = 1;

// With no gateway the id is empty; a gateway with id "g1" gives "g1_alarm_action".
std::string alarmActionId() {
    const auto& gateway = HelperManager::gateway();
    return gateway ? gateway->id() + "_alarm_action" : "";
}

}  // namespace

AlarmBlinkButtonHandler::AlarmBlinkButtonHandler(std::string instance, const char* captionKey,
                                                 const char* cancelCaptionKey)
    : ButtonHandler(std::move(instance), 2) {
    const auto& language = LanguageManager::singleton();
    setCaptions({language.translate(captionKey), language.translate(cancelCaptionKey)});
    // The virtual send is reached at tap time, after construction, so the subclass's override
    // runs. From state 0 a tap shows 1 and sends true; from state 1 it shows 0 and sends false.
    setClickHandler([this](int shown) {
        const int next = shown == RUNNING ? 0 : RUNNING;
        setState(next);
        send(next == RUNNING);
    });
}

AlarmBlinkButtonHandler::~AlarmBlinkButtonHandler() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void AlarmBlinkButtonHandler::onActive() {
    ButtonHandler::onActive();
    // Made once and kept, so that uninstall names the same callback that install was given. It
    // holds the button weakly, so the subscription does not keep it alive.
    if (!_onUpdate) {
        auto weak = weakSelf();
        _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
            if (auto self = weak.lock()) self->onUpdate(message);
        });
    }
    // Listening starts before the first read, so an update that comes while the read is under way
    // causes another read.
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    readState();
}

void AlarmBlinkButtonHandler::onDeactive() {
    if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
    // Taking a new token under the same key outdates a read still under way.
    _token = LatestTask::acquire(TaskKey(static_cast<const void*>(this)));
    ButtonHandler::onDeactive();
}

void AlarmBlinkButtonHandler::onUpdate(const GameMessage& message) {
    const auto* record = message.ctxAs<AccessorObjectPtr>();
    // Another gateway's AlarmAction passes this test too, which costs a reload but cannot show a
    // wrong state, since readState loads by its own id.
    if (record && *record && (*record)->accessorType() == AccessorWrapper::ACCESSOR_TYPE_ALARMACTION) readState();
}

void AlarmBlinkButtonHandler::readState() {
    _token = LatestTask::acquire(TaskKey(static_cast<const void*>(this)));
    auto weak = weakSelf();
    AccessorFactory::singleton().loadAs<AlarmAction>(
        alarmActionId(), LatestTask::make(_token, [weak](const std::shared_ptr<AlarmAction>& action) {
            if (auto self = weak.lock()) self->setState(action && self->running(*action) ? RUNNING : 0);
        }));
}

std::weak_ptr<AlarmBlinkButtonHandler> AlarmBlinkButtonHandler::weakSelf() {
    return std::static_pointer_cast<AlarmBlinkButtonHandler>(shared_from_this());
}

ButtonBeeBlinkHandler::ButtonBeeBlinkHandler()
    : AlarmBlinkButtonHandler("btnBeeBlink", "button_caption_bee_blink", "button_caption_bee_blink_cancel") {}

bool ButtonBeeBlinkHandler::running(const AlarmAction& action) const { return action.isBeeBlink(); }

void ButtonBeeBlinkHandler::send(bool enable) const { Api::blinkBee(enable); }

ButtonRelayBlinkHandler::ButtonRelayBlinkHandler()
    : AlarmBlinkButtonHandler("btnRelayBlink", "button_caption_relay_blink", "button_caption_relay_blink_cancel") {}

bool ButtonRelayBlinkHandler::running(const AlarmAction& action) const { return action.isRelayBlink(); }

void ButtonRelayBlinkHandler::send(bool enable) const { Api::blinkRelay(enable); }

}  // namespace hovrel
