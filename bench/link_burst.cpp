// A burst of 10,000 server events arriving at once, through the link and the
// request layer: how long the longest turn of the loop lasts while the burst
// is handed on, and how many turns it takes.

#include "app/managers/api.h"
#include "app/objects/accessor_wrapper.h"
#include "framework/misc/process_state.h"
#include "framework/subscribe/publisher.h"
#include "reporting/timing_reporter.h"
#include "runtime/debug_output.h"
#include "runtime/json/json.h"
#include "support/api_wire.h"
#include "support/fake_socket.h"
#include "support/memory_local_storage.h"
#include "support/virtual_loop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = rt::Json;
using Clock = std::chrono::steady_clock;

constexpr int EVENTS = 10000;
constexpr double GOAL_MS = 50;

// The events as one stretch of bytes: each a relay's new state with its record.
const rt::Bytes& burst() {
    static const rt::Bytes bytes = [] {
        rt::Bytes joined;
        for (int i = 0; i < EVENTS; ++i) {
            const std::string id = "00124b001ca03f" + std::to_string(10 + i % 80) + "_4";
            const Json record = {{"accessorType", 1}, {"id", id}, {"version", i}, {"name", "Ceiling light"},
                                 {"value", i % 2}, {"actionSource", 1}, {"actionTime", 1767225600 + i}};
            const Json event = {{"opcode", "event"}, {"type", "device_status"}, {"deviceId", id},
                                {"data", {{"objects", Json::array({record})}}}};
            const rt::Bytes frame = hovrel::testing::apiAnswerFrame(event);
            joined.insert(joined.end(), frame.begin(), frame.end());
        }
        return joined;
    }();
    return bytes;
}

std::vector<double>& longestTurnsMs() {
    static std::vector<double> turns;
    return turns;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_BurstOfEvents(benchmark::State& state) {
    rt::testing::ScopedVirtualLoop loop;
    rt::testing::ScopedMemoryStorage storage;
    rt::testing::FakeSocketFactory sockets;
    hovrel::resetProcessState();
    hovrel::AccessorWrapper::registerRecordTypes();
    hovrel::Api::setup({"bench.test"}, 9000);
    hovrel::Api::start("owner", 1, nullptr, nullptr);
    sockets.lastPeer().acceptConnect();
    int delivered = 0;
    auto counter = hovrel::makeMessageCallback([&](const hovrel::GameMessage&) { ++delivered; });
    hovrel::Publisher::install(hovrel::Api::EVENT_TYPE_SERVER_EVENT, counter);
    const rt::Bytes& events = burst();  // made before any turn is timed
    for (auto _ : state) {
        delivered = 0;
        // The wall clock only measures here; the loop's own time is virtual.
        Clock::time_point turnStart = Clock::now();
        sockets.lastPeer().send(events);
        double longest = millisecondsSince(turnStart);
        int turns = 1;
        // A task deferred now runs after the link's reading of each turn.
        std::function<void()> endOfTurn = [&] {
            longest = std::max(longest, millisecondsSince(turnStart));
            turnStart = Clock::now();
            ++turns;
            if (delivered < EVENTS) loop->defer(endOfTurn);
        };
        turnStart = Clock::now();
        loop->defer(endOfTurn);
        loop->advance(41);  // the update slices too
        longestTurnsMs().push_back(longest);
        state.counters["turns"] = turns;
        state.counters["longest_turn_ms"] = longest;
        if (delivered != EVENTS) state.SkipWithError("not every event was handed on");
    }
    hovrel::Publisher::uninstall(hovrel::Api::EVENT_TYPE_SERVER_EVENT, counter);
    hovrel::resetProcessState();
}
BENCHMARK(BM_BurstOfEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

void printSummary(const hovrel::bench::TimingReporter&) {
    auto turns = longestTurnsMs();
    if (turns.empty()) return;
    std::sort(turns.begin(), turns.end());
    std::printf("\n%-44s %8.2f ms (of %zu bursts), goal <= %.0f ms; longest %8.2f ms\n",
                "longest turn of the loop, median", turns[turns.size() / 2], turns.size(), GOAL_MS, turns.back());
}

}  // namespace

int main(int argc, char** argv) {
    rt::setDebugOutput([](const std::string& line) { benchmark::DoNotOptimize(line.data()); });
    return hovrel::bench::runBenchmarks(argc, argv, printSummary);
}
