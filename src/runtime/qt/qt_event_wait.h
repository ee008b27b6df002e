#pragma once

#include <functional>

namespace rt::qt {

// Runs Qt's events until `done` answers true or `limitMs` of real time have
// passed; tells whether `done` was reached. For tools and end-to-end tests
// that wait on a real peer.
bool runEventsUntil(const std::function<bool()>& done, int limitMs);

}  // namespace rt::qt
