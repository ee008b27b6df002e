/*
 * Resets the process-wide services both before and after a test, so that neither an earlier test
 * nor this one leaves state behind, and collects the debug lines written in between.
 */
#include "support/process_fixture.h"

#include "framework/misc/process_state.h"
#include "runtime/debug_output.h"
#include "runtime/device/keep_awake.h"

#include <algorithm>

namespace hovrel::testing {

ProcessTest::ProcessTest() {
    resetProcessState();
    rt::setKeepAwakeSwitch(nullptr);
    rt::setDebugOutput([this](const std::string& line) { _debugLines.push_back(line); });
}

ProcessTest::~ProcessTest() {
    resetProcessState();
    rt::setKeepAwakeSwitch(nullptr);
    // The installed callback writes to this fixture's _debugLines, so it must be gone before the
    // fixture is.
    rt::setDebugOutput(nullptr);
}

// A line counts once however often it contains the part, and an empty part matches every line.
std::size_t ProcessTest::countDebugLines(const std::string& part) const {
    return static_cast<std::size_t>(std::count_if(_debugLines.begin(), _debugLines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

}  // namespace hovrel::testing
