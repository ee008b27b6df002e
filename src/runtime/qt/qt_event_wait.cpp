#include "runtime/qt/qt_event_wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace rt::qt {

bool runEventsUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the wait below regularly, so that the limit is checked.
    QTimer heartbeat;
    heartbeat.start(20);
    QEventLoop events;
    while (!done()) {
        if (elapsed.elapsed() >= limitMs) return false;
        events.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace rt::qt
