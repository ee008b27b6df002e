// Answers of 2,000 and 20,000 records, keyed by id as the development server
// sends them, fed as frames through the request layer (inflate, parse with
// the nesting bound, the RESP line, the records into the cache), their update
// messages delivered and the records freed, against the floor of parsing the
// same text alone.

#include "app/managers/api.h"
#include "app/objects/accessor_wrapper.h"
#include "framework/misc/process_state.h"
#include "reporting/timing_reporter.h"
#include "runtime/debug_output.h"
#include "runtime/json/json.h"
#include "support/api_wire.h"
#include "support/fake_socket.h"
#include "support/memory_local_storage.h"
#include "support/virtual_loop.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using Json = rt::Json;

constexpr int SMALL = 2000;
constexpr int LARGE = 20000;
// On a shared machine a passing load can slow three of five repetitions of
// one answer; the median of fifteen holds still.
constexpr int REPETITIONS = 15;
// Longer than the slices on which the cache announces updates.
constexpr int UPDATE_DELIVERY_MS = 41;

// Records as the server sends them; ids are made unique per copy.
const char* const TEMPLATES[] = {
    R"({"accessorType": 1, "actionSender": "lucy-3f2a", "actionSource": 1, "actionTime": 1767225600,
        "deviceIdx": 4, "gatewayMacAddr": "a0e6f8d1c2b3", "lastActionSource": 2, "nodeIdx": 3,
        "nodeMacAddr": "00124b001ca03f11", "value": 1, "ATOFrom": {"hour": 18, "min": 30},
        "ATOIlluminationLevel": 1, "ATOTo": {"hour": 23, "min": 0}, "ATOTriggerMode": 1, "ATOTurnOffInterval": 10,
        "ATOUserId": "lucy", "associateDevice": "unknown", "isScheduleValid": true, "name": "Ceiling light",
        "schedules": ["sch_on_1", "sch_off_1"]})",
    R"({"accessorType": 128, "definition": 0, "deviceTypes": [2, 2, 0, 0, 1, 1],
        "devices": ["k0", "k1", null, null, "r4", "r5"], "fuse": true, "gatewayMacAddr": "a0e6f8d1c2b3",
        "hardVersion": 2, "illumination": 340, "illuminationLevel": 1, "irLength": 2, "isScene": false,
        "name": "Living room switch", "nodeAddr": 6712, "nodeIdx": 3, "nodeMacAddr": "00124b001ca03f11",
        "nodeType": "switch", "offline": false, "realGatewayMacAddr": "a0e6f8d1c2b3", "softVersion": 31,
        "touchStatus": 1})",
    R"({"accessorType": 132, "content": {"name": "Ceiling light", "value": 1}, "gatewayMacAddr": "a0e6f8d1c2b3",
        "source": 1, "time": 1767225600, "type": "relay_operate"})",
    R"({"accessorType": 140, "accountId": "lucy", "content": {"deviceName": "Kitchen", "status": 1, "source": 2},
        "time": 1767229200, "type": "device_status"})",
    R"({"accessorType": 198, "gatewayMacAddr": "a0e6f8d1c2b3", "loop": 24, "operateId": "00124b001ca03f11_4",
        "time": 1767225600, "userId": "lucy", "valid": true, "value": 1})",
    R"({"accessorType": 199, "actionSource": 3, "actionTime": 1767225600, "gatewayMacAddr": "a0e6f8d1c2b3",
        "groupId": "mg_1", "isScheduleValid": true, "name": "Movie night", "remoterKeys": ["btnPowerOff", "btnAir3"],
        "remoters": ["rm_2", "rm_2"], "schedules": ["sch_9"], "slaveValues": [1, 1, 0],
        "slaves": ["a_4", "a_5", "b_4"]})",
    R"({"accessorType": 130, "actionSource": 1, "alarmId": "", "curtains": ["00124b001ca03f33_4"],
        "gatewayMacAddr": "a0e6f8d1c2b3", "name": "Living room", "remoters": ["rm_1", "rm_2"],
        "scenes": ["ms_1", "ms_2"], "slaves": {"00124b001ca03f11_4": 1, "00124b001ca03f11_5": 0}, "value": 1})",
    R"({"accessorType": 213, "assciateCodes": {"btnPowerOff": 3, "btnNum1": 4, "btnNum2": 5},
        "assciateIrs": {"btnPowerOff": "ir_4", "btnNum1": "ir_4", "btnNum2": "ir_4"}, "assciateNames": {},
        "autoChannelDelay": 5000, "customs": {}, "favorites": ["fav_1", "fav_2"], "gatewayMacAddr": "a0e6f8d1c2b3",
        "name": "Living room TV", "remoterType": 0})",
};

// The JSON text of a "result" answer of `count` records, of the templates in
// turn, keyed by id, at `version`. Its number waits for no request.
std::string answerText(int count, int version) {
    Json objects = Json::object();
    constexpr int templateCount = static_cast<int>(std::size(TEMPLATES));
    for (int i = 0; i < count; ++i) {
        Json record = Json::parse(TEMPLATES[i % templateCount]);
        const std::string id = "rec_" + std::to_string(i);
        record["id"] = id;
        record["version"] = version;
        objects[id] = std::move(record);
    }
    const Json answer = {{"opcode", "result"}, {"seq", -1}, {"ret", 0}, {"data", {{"objects", std::move(objects)}}}};
    return answer.dump();
}

struct Answer {
    std::string text;
    rt::Bytes frame;
};

const Answer& answerOf(int count, int version) {
    static std::map<std::pair<int, int>, Answer> made;
    auto found = made.find({count, version});
    if (found != made.end()) return found->second;
    std::string text = answerText(count, version);
    rt::Bytes frame = hovrel::testing::compressedFrame(text);
    return made.emplace(std::pair{count, version}, Answer{std::move(text), std::move(frame)}).first->second;
}

// The request layer set up and connected on a fake socket, with an empty cache.
class Link {
public:
    Link() { reset(); }
    ~Link() { hovrel::resetProcessState(); }

    void reset() {
        hovrel::resetProcessState();
        hovrel::AccessorWrapper::registerRecordTypes();
        hovrel::Api::setup({"bench.test"}, 9000);
        hovrel::Api::start("owner", 1, nullptr, nullptr);
        _sockets.lastPeer().acceptConnect();
        _loop->runPending();
    }

    // One answer through the layer, and its update messages delivered.
    void receive(const rt::Bytes& frame) {
        _sockets.lastPeer().send(frame);
        _loop->advance(UPDATE_DELIVERY_MS);
    }

private:
    rt::testing::ScopedVirtualLoop _loop;
    rt::testing::ScopedMemoryStorage _storage;
    rt::testing::FakeSocketFactory _sockets;
};

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = answerOf(static_cast<int>(state.range(0)), 1).text;
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_ParseOnly)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);

// Every record is new: the cache makes and fills them, and frees them at the end.
void BM_AnswerOfNewRecords(benchmark::State& state) {
    const rt::Bytes& frame = answerOf(static_cast<int>(state.range(0)), 1).frame;
    Link link;
    for (auto _ : state) {
        link.receive(frame);
        link.reset();  // frees every record
    }
}
BENCHMARK(BM_AnswerOfNewRecords)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);

// Every record is cached at another version: each is applied in place.
void BM_AnswerOfUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Link link;
    link.receive(answerOf(count, 1).frame);
    int version = 1;
    for (auto _ : state) {
        version = version == 1 ? 2 : 1;
        link.receive(answerOf(count, version).frame);
    }
}
BENCHMARK(BM_AnswerOfUpdates)->Arg(SMALL)->Arg(LARGE)->Unit(benchmark::kMillisecond);

// The console report, then the ratios the answer path is judged by.
void printSummary(const hovrel::bench::TimingReporter& reporter) {
    const std::string small = "/" + std::to_string(SMALL);
    const std::string large = "/" + std::to_string(LARGE);
    std::printf("\n%-58s %8s %8s\n", "medians", "ratio", "goal");
    for (const char* name : {"BM_AnswerOfNewRecords", "BM_AnswerOfUpdates"}) {
        std::printf("%-58s %8.2f %8s\n", (std::string(name) + small + " / BM_ParseOnly" + small).c_str(),
                    reporter.ratio(name + small, "BM_ParseOnly" + small), "<= 1.5");
        std::printf("%-58s %8.2f %8s\n", (std::string(name) + large + " / " + name + small).c_str(),
                    reporter.ratio(name + large, name + small), "<= 12");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The RESP lines are built as always, and dropped here.
    rt::setDebugOutput([](const std::string& line) { benchmark::DoNotOptimize(line.data()); });
    return hovrel::bench::runBenchmarks(argc, argv, printSummary, REPETITIONS);
}
