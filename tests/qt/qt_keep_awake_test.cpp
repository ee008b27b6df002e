#include "runtime/debug_output.h"
#include "runtime/device/keep_awake.h"
#include "runtime/qt/qt_keep_awake.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace rt::qt {
namespace {

TEST(QtKeepAwakeTest, WithoutASessionBusEachWishToStayAwakeWritesOneLineAndNothingBreaks) {
    // A bus address that leads nowhere, set before anything in this process uses the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hovrel-keep-awake-test");
    int argc = 1;
    char name[] = "qt_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    std::vector<std::string> lines;
    setDebugOutput([&](const std::string& line) { lines.push_back(line); });
    {
        QtKeepAwake keepAwakeSwitch;
        setKeepAwake(true);
        setKeepAwake(true);  // no change: not passed on
        setKeepAwake(false);
        setKeepAwake(true);
        EXPECT_TRUE(keepAwake());
    }
    EXPECT_FALSE(keepAwake());  // the switch went, and the wish with it
    setDebugOutput(nullptr);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("keep awake: no session bus") != std::string::npos; }),
              2);
}

}  // namespace
}  // namespace rt::qt
