#pragma once

#include "framework/subscribe/publisher.h"
#include "framework/task/latest_task.h"
#include "framework/ui/components/button_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class AlarmAction;

// A two-state button of an alarm reaction (the buzzer, the relays blinking):
// state 1 while it runs. A tap flips the shown state at once and asks the
// server to start (state 1) or stop (state 0) it, without waiting; the
// state shown is then the logged-in gateway's AlarmAction record, read at
// each activation and again at each update of an AlarmAction while active.
// A read that answers after the deactivation, or after a newer read, shows
// nothing.
class AlarmBlinkButtonHandler : public ButtonHandler {
public:
    ~AlarmBlinkButtonHandler() override;

    void onActive() override;
    void onDeactive() override;

protected:
    AlarmBlinkButtonHandler(std::string instance, const char* captionKey, const char* cancelCaptionKey);

    // Whether the record says the reaction runs.
    virtual bool running(const AlarmAction& action) const = 0;
    // Asks the server to start or stop the reaction.
    virtual void send(bool enable) const = 0;

private:
    void readState();
    void onUpdate(const GameMessage& message);
    std::weak_ptr<AlarmBlinkButtonHandler> weakSelf();

    MessageCallback _onUpdate;
    LatestToken _token{LatestTask::acquire(TaskKey(static_cast<const void*>(this)))};
};

// The buzzer button: "blink_bee", shown from `isBeeBlink`.
class ButtonBeeBlinkHandler : public AlarmBlinkButtonHandler {
public:
    ButtonBeeBlinkHandler();

protected:
    bool running(const AlarmAction& action) const override;
    void send(bool enable) const override;
};

// The relay blink button: "blink_relay", shown from `isRelayBlink`.
class ButtonRelayBlinkHandler : public AlarmBlinkButtonHandler {
public:
    ButtonRelayBlinkHandler();

protected:
    bool running(const AlarmAction& action) const override;
    void send(bool enable) const override;
};

}  // namespace hovrel
