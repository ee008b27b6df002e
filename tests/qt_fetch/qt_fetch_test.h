#pragma once

#include "framework/misc/process_state.h"
#include "loopback_http_server.h"
#include "runtime/qt/qt_event_wait.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/qt/network/qt_url_fetcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace rt::qt {

// Fetches through Qt's network access, with the Qt loop and the fetcher
// installed and the process state reset, and waits on Qt's event loop.
class QtUrlFetcherTest : public ::testing::Test {
protected:
    QtUrlFetcherTest() {
        hovrel::resetProcessState();
        Loop::setCurrent(&_loop);
        UrlFetcher::setCurrent(&fetcher);
    }
    ~QtUrlFetcherTest() override {
        hovrel::resetProcessState();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UrlFetcher::setCurrent(nullptr);
        Loop::setCurrent(nullptr);
    }

    // Starts a fetch of `url` whose outcome lands in `result`.
    std::unique_ptr<PendingFetch> start(const std::string& url, QtUrlFetcher& with) {
        return with.fetch(url, [this](FetchResult outcome) {
            ++completions;
            result = std::move(outcome);
        });
    }

    FetchResult fetchNow(const std::string& url) {
        auto pending = start(url, fetcher);
        EXPECT_TRUE(runUntil([&] { return completions > 0; })) << url;
        return result.value_or(FetchResult{});
    }

    static bool runUntil(const std::function<bool()>& done, int limitMs = 10000) {
        return rt::qt::runEventsUntil(done, limitMs);
    }

    int _argc = 1;
    char _name[11] = "fetchtests";
    char* _argv[2] = {_name, nullptr};
    QCoreApplication _application{_argc, _argv};
    QtLoop _loop;
    QtUrlFetcher fetcher;
    rt::testing::LoopbackHttpServer server;
    int completions = 0;
    std::optional<FetchResult> result;
};

}  // namespace rt::qt
