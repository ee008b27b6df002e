/*
 * Makes the fixture's Qt loop and socket factory the current ones for one test and takes them away
 * again, with process state reset at both ends.
 */
#include "end_to_end_test.h"

#include "framework/misc/process_state.h"
#include "runtime/qt/qt_event_wait.h"


namespace hovrel::testing {

EndToEndTest::EndToEndTest() {
    resetProcessState();
    rt::Loop::setCurrent(&_loop);
    rt::SocketFactory::setCurrent(&_sockets);
}

EndToEndTest::~EndToEndTest() {
    resetProcessState();
    // Let sockets that were closed finish and be deleted before the
    // application goes.
    runPending();
    // processEvents leaves deferred deletes alone outside a running event loop, so they are sent
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rt::SocketFactory::setCurrent(nullptr);
    rt::Loop::setCurrent(nullptr);
}

DevServer& EndToEndTest::server() {
    if (!_server) _server = std::make_unique<DevServer>();
    return *_server;
}

bool EndToEndTest::runUntil(const std::function<bool()>& done, int limitMs) {
    return rt::qt::runEventsUntil(done, limitMs);
}

void EndToEndTest::runPending() { QCoreApplication::processEvents(); }

}  // namespace hovrel::testing
