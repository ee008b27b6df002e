#pragma once

#include "runtime/qt/qt_loop.h"
#include "runtime/qt/network/qt_socket_factory.h"
#include "support/dev_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace hovrel::testing {

// Base of tests that run on the Qt backend: a QCoreApplication, the Qt loop
// and the Qt socket factory installed as current, process-wide services reset
// before and after, and the development server on a free loopback port,
// started on first use.
class EndToEndTest : public ::testing::Test {
protected:
    // How long runUntil waits by default before it gives up.
    static constexpr int WAIT_LIMIT_MS = 10000;

    EndToEndTest();
    ~EndToEndTest() override;

    DevServer& server();
    // Runs the Qt event loop until `done` answers true or `limitMs` passed;
    // gives the last answer of `done`.
    bool runUntil(const std::function<bool()>& done, int limitMs = WAIT_LIMIT_MS);
    // Runs the events that are due now.
    void runPending();

private:
    int _argc = 1;
    char _name[9] = "e2etests";
    char* _argv[2] = {_name, nullptr};
    QCoreApplication _application{_argc, _argv};
    rt::qt::QtLoop _loop;
    rt::qt::QtSocketFactory _sockets;
    std::unique_ptr<DevServer> _server;
};

}  // namespace hovrel::testing
