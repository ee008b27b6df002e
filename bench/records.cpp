// One answer of 2,000 mixed records, from JSON text to the records applied in
// the cache, against the floor of parsing the same text alone.

#include "app/objects/accessor_wrapper.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "reporting/timing_reporter.h"
#include "support/virtual_loop.h"

#include <benchmark/benchmark.h>
#include "runtime/json/json.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = rt::Json;

constexpr int RECORD_COUNT = 2000;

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

// An answer of RECORD_COUNT records, of the templates in turn, at `version`.
std::string answerText(int version) {
    Json objects = Json::object();
    constexpr int templateCount = static_cast<int>(std::size(TEMPLATES));
    for (int i = 0; i < RECORD_COUNT; ++i) {
        Json record = Json::parse(TEMPLATES[i % templateCount]);
        const std::string id = "rec_" + std::to_string(i);
        record["id"] = id;
        record["version"] = version;
        objects[id] = std::move(record);
    }
    Json answer = {{"opcode", "result"}, {"seq", 1}, {"ret", 0}, {"data", {{"objects", std::move(objects)}}}};
    return answer.dump();
}

const std::string& answerAtVersion(int version) {
    static const std::string first = answerText(1);
    static const std::string second = answerText(2);
    return version == 1 ? first : second;
}

// Applies every record of a parsed answer, as the request layer does.
void applyAnswer(Json answer) {
    auto& factory = hovrel::AccessorFactory::singleton();
    for (auto& [id, record] : answer["data"]["objects"].items()) {
        benchmark::DoNotOptimize(factory.deserialize(std::move(record)));
    }
}

void freshCache() {
    hovrel::resetProcessState();
    hovrel::AccessorWrapper::registerRecordTypes();
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = answerAtVersion(1);
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    state.SetItemsProcessed(state.iterations() * RECORD_COUNT);
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// Every record is new: the cache makes and fills 2,000 records.
void BM_ParseAndApplyNewRecords(benchmark::State& state) {
    rt::testing::ScopedVirtualLoop loop;
    const std::string& text = answerAtVersion(1);
    for (auto _ : state) {
        state.PauseTiming();
        freshCache();
        state.ResumeTiming();
        applyAnswer(Json::parse(text));
    }
    state.SetItemsProcessed(state.iterations() * RECORD_COUNT);
    hovrel::resetProcessState();
}
BENCHMARK(BM_ParseAndApplyNewRecords)->Unit(benchmark::kMillisecond);

// Every record is cached at another version: each is applied in place.
void BM_ParseAndApplyUpdates(benchmark::State& state) {
    rt::testing::ScopedVirtualLoop loop;
    freshCache();
    applyAnswer(Json::parse(answerAtVersion(1)));
    int version = 1;
    for (auto _ : state) {
        version = version == 1 ? 2 : 1;
        applyAnswer(Json::parse(answerAtVersion(version)));
        state.PauseTiming();
        loop->advance(41);  // the update messages of this answer go out
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RECORD_COUNT);
    hovrel::resetProcessState();
}
BENCHMARK(BM_ParseAndApplyUpdates)->Unit(benchmark::kMillisecond);

// The console report, followed by records per second and the ratio of each
// benchmark's time to the floor of parsing alone.
void printSummary(const hovrel::bench::TimingReporter& reporter) {
    const auto& seconds = reporter.seconds();
    const auto floor = seconds.find("BM_ParseOnly");
    if (floor == seconds.end()) return;
    std::printf("\n%-30s %16s %16s\n", "answer of 2000 records", "records/s", "time / parse");
    for (const auto& [name, perAnswer] : seconds) {
        std::printf("%-30s %16.0f %16.2f\n", name.c_str(), RECORD_COUNT / perAnswer, perAnswer / floor->second);
    }
}

}  // namespace

int main(int argc, char** argv) { return hovrel::bench::runBenchmarks(argc, argv, printSummary); }
