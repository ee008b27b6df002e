#pragma once

#include "framework/subscribe/publisher.h"
#include "runtime/display/event_dispatcher.h"
#include "runtime/display/sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Stage;
struct UncaughtError;
}  // namespace rt

namespace hovrel {

// The application's root: brings every service up in its order, hooks the
// back key and the application's activation, and opens the login screen.
// What it installs lives for the whole process; it keeps no state of its own
// beyond its listeners.
class HovrelMobile : public rt::Sprite {
public:
    static constexpr double WINDOW_WIDTH = 640;
    static constexpr double WINDOW_HEIGHT = 920;

    // The start-up up to the request layer's setup: stage colour, uncaught
    // errors reported as "client_log", gestures, login settings, record types
    // and configuration, the cache's load handler, the language table, the
    // back key and the request layer; then the screens' routes. Needs the
    // loop, the socket factory and the local storage installed.
    // `server`, when given, takes the place of the configuration's server
    // list and port (the screen tour and the end-to-end tests use it).
    struct Server {
        std::vector<std::string> hosts;
        int port = 0;
    };
    explicit HovrelMobile(const std::shared_ptr<rt::Stage>& stage, std::optional<Server> server = std::nullopt);

    // Once the root is on the stage: the panel layer on the stage for the
    // design window, the activation listeners, then the login screen, which
    // comes back whenever the request layer ends a session the server has
    // forgotten. Later calls do nothing.
    void onAddedToStage();

    // Makes the root, puts it on the stage and runs onAddedToStage.
    static std::shared_ptr<HovrelMobile> launch(const std::shared_ptr<rt::Stage>& stage,
                                                std::optional<Server> server = std::nullopt);

    // Only the record loading of the start-up: the cache reads what it does
    // not hold through "read_object".
    static void installLoadHandler();

    // The text reported for an error that escaped a handler.
    static std::string describe(const rt::UncaughtError& error);

private:
    void chooseLanguage() const;
    void hookBackKey();
    static void setupApi(std::optional<Server> server);

    std::weak_ptr<rt::Stage> _stage;
    rt::EventListener _keyListener;
    rt::EventListener _activateListener;
    rt::EventListener _deactivateListener;
    MessageCallback _sessionEndedListener;
    bool _started = false;
};

}  // namespace hovrel
