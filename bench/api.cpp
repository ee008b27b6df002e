// The request layer's wire work: requests built and encoded (envelope, JSON
// text, zlib) and answers decoded (zlib, JSON), each against raw zlib on the
// same bytes; and answers of 1 KB, 100 KB and 10 MB decoded against zlib's
// own one-call inflate into a buffer of the right size followed by the parse.

#include "app/managers/api_answer_decoder.h"
#include "app/managers/api_envelope.h"
#include "runtime/net/zlib_codec.h"
#include "reporting/timing_reporter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>
#include "runtime/json/json.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using Json = rt::Json;

// A mobile scene of eight relays and two remote-control keys, as the scene
// editor sends it.
Json sceneParameters() {
    // Only six ids are distinct: i % 6 + 1 runs 1 to 6 and then 1, 2, so entries 6 and 7 repeat
    // entries 0 and 1, values included. The single digit after the trailing 0 keeps the last id
    // byte two characters wide.
    Json relays = Json::array();
    for (int i = 0; i < 8; ++i) {
        relays.push_back({{"deviceId", "00:12:4B:00:1A:00:00:0" + std::to_string(i % 6 + 1) + "_4"}, {"value", i % 2}});
    }
    const Json remoters = Json::array({{{"remoterId", "remoter_tv"}, {"key", "btnPowerOff"}},
                                       {{"remoterId", "remoter_air"}, {"key", "btnAir3"}}});
    return {{"id", "mobile_scene_evening"},
            {"groupId", "mobile_group_living"},
            {"name", "Evening 晚上"},
            {"slaves", relays},
            {"remoters", remoters}};
}

// The fields are fixed, seq included, so BM_RequestEncode and BM_RequestRawDeflate wrap the same
// message and their times can be divided by each other.
hovrel::ApiEnvelope sceneEnvelope() {
    hovrel::ApiEnvelope envelope;
    envelope.opcode = "mobile_scene_configure";
    envelope.userId = "owner";
    envelope.sender = "owner-5f2c0e0f3c1b4a6d9e8f7a6b5c4d3e2f";
    envelope.version = 3;
    envelope.seq = 42;
    envelope.result = true;
    return envelope;
}

// The answer to switching a mobile group: its relays, the group and two log
// records, as the server sends them.
std::string groupAnswerText() {
    Json objects = Json::array();
    for (int i = 0; i < 12; ++i) {
        // Starting at 10 keeps the last byte two digits wide, 10 to 21 for the twelve relays. The
        // group's "slaves" below name the first two, 10_4 and 11_4, so a change to this numbering
        // has to be carried over there.
        const std::string node = "00:12:4B:00:1A:00:00:" + std::to_string(10 + i);
        objects.push_back({{"accessorType", 1},
                           {"id", node + "_4"},
                           {"version", 17 + i},
                           {"gatewayMacAddr", "00:12:4B:00:0A:1B:2C:01"},
                           {"nodeMacAddr", node},
                           {"deviceIdx", 4},
                           {"name", "客厅灯 Light " + std::to_string(i)},
                           {"value", 1},
                           {"actionSource", 1},
                           {"actionTime", 1766000000 + i},
                           {"actionSender", "owner-5f2c0e0f3c1b4a6d9e8f7a6b5c4d3e2f"},
                           {"associateDevice", "unknown"},
                           {"schedules", Json::array({node + "_4_schedule_1", node + "_4_schedule_0"})}});
    }
    objects.push_back({{"accessorType", 130},
                       {"id", "mobile_group_living"},
                       {"version", 9},
                       {"name", "Living room"},
                       {"slaves", {{"00:12:4B:00:1A:00:00:10_4", 1}, {"00:12:4B:00:1A:00:00:11_4", 0}}},
                       {"scenes", Json::array({"mobile_scene_evening", "mobile_scene_away"})},
                       {"remoters", Json::array({"remoter_tv"})},
                       {"value", 1}});
    objects.push_back({{"accessorType", 132},
                       {"id", "00:12:4B:00:0A:1B:2C:01_log_88"},
                       {"version", 1},
                       {"type", "mobile_group_operate"},
                       {"source", 1},
                       {"time", 1766000000},
                       {"content", {{"name", "Living room"}, {"value", 1}}}});
    const Json answer = {{"opcode", "result"}, {"seq", 42}, {"ret", 0}, {"data", {{"objects", objects}}}};
    // Plain JSON text is returned; the two answer benchmarks compress it themselves before their
    // loops.
    return answer.dump();
}

void BM_RequestEncode(benchmark::State& state) {
    const hovrel::ApiEnvelope envelope = sceneEnvelope();
    const Json params = sceneParameters();
    // Envelope and parameters are made before the loop, so each iteration pays for wrap() and
    // encodeApiMessage() but not for building the scene's JSON.
    for (auto _ : state) benchmark::DoNotOptimize(hovrel::encodeApiMessage(envelope.wrap(params)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestEncode);

void BM_RequestRawDeflate(benchmark::State& state) {
    // Wrapping and dumping happen once, outside the timing, which leaves compression alone as the
    // floor for BM_RequestEncode.
    const rt::Bytes text = rt::bytesOf(sceneEnvelope().wrap(sceneParameters()).dump());
    for (auto _ : state) benchmark::DoNotOptimize(rt::zlibCompress(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestRawDeflate);

void BM_AnswerDecode(benchmark::State& state) {
    const rt::Bytes payload = rt::zlibCompress(rt::bytesOf(groupAnswerText()));
    // One decoder serves all iterations, so its construction is not in the measured time.
    hovrel::ApiAnswerDecoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode(payload));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerDecode);

void BM_AnswerRawInflate(benchmark::State& state) {
    const rt::Bytes payload = rt::zlibCompress(rt::bytesOf(groupAnswerText()));
    for (auto _ : state) {
        // Takes the limit from the decoder's own constant, so the floor follows if that constant
        // changes.
        benchmark::DoNotOptimize(rt::zlibDecompress(payload, hovrel::ApiAnswerDecoder::MAX_ANSWER_BYTES));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerRawInflate);

// An answer of about `bytes` bytes of JSON text: relay records in a list.
const std::string& sizedAnswerText(std::size_t bytes) {
    // Keeps each text once made, so both sized benchmarks work on the same bytes for a given size
    // and the 10 MB text is built only once. The returned references stay valid because inserting
    // into a std::map does not move its other elements.
    static std::map<std::size_t, std::string> made;
    auto found = made.find(bytes);
    if (found != made.end()) return found->second;
    Json answer = {{"opcode", "result"}, {"seq", 1}, {"ret", 0}, {"data", {{"objects", Json::array()}}}};
    std::size_t length = answer.dump().size();
    // The running length decides when to stop, which avoids dumping the whole answer after every
    // record. With compact UTF-8 dumps the empty answer has 57 bytes and each of the first records
    // 123, plus 1 for a comma: for 1000, eight records give 57 + 8 * 124 = 1049. The first record
    // has no comma before it, so the real text is one byte shorter, 1048.
    for (int i = 0; length < bytes; ++i) {
        const Json record = {{"accessorType", 1},
                             {"id", "00:12:4B:00:1A:00:00:" + std::to_string(i) + "_4"},
                             {"version", i},
                             {"name", "客厅灯 Light " + std::to_string(i)},
                             {"value", i % 2},
                             {"actionTime", 1766000000 + i}};
        length += record.dump().size() + 1;
        answer["data"]["objects"].push_back(record);
    }
    return made.emplace(bytes, answer.dump()).first->second;
}

void BM_SizedAnswerDecode(benchmark::State& state) {
    const rt::Bytes payload = rt::zlibCompress(rt::bytesOf(sizedAnswerText(static_cast<std::size_t>(state.range(0)))));
    hovrel::ApiAnswerDecoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode(payload));
    // Counts the nominal size of the inflated text, not the compressed payload. The floor below
    // counts the same way, so their throughputs compare.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// Each Arg becomes a suffix of the benchmark's name, such as "/1000". The floor's registration and
// the size list in printSummary must hold the same numbers, or the summary cannot pair the runs.
BENCHMARK(BM_SizedAnswerDecode)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

// The floor: one uncompress() into a buffer of the inflated size, known
// beforehand, then the parse of that text.
void BM_SizedAnswerUncompressAndParse(benchmark::State& state) {
    const std::string& text = sizedAnswerText(static_cast<std::size_t>(state.range(0)));
    const rt::Bytes payload = rt::zlibCompress(rt::bytesOf(text));
    // Allocated once at the exact inflated size, so the loop neither grows nor trims a buffer.
    std::string inflated(text.size(), '\0');
    for (auto _ : state) {
        // uncompress() reads length as the buffer's capacity and overwrites it with the number of
        // bytes written, so it is set afresh for every call.
        uLongf length = static_cast<uLongf>(inflated.size());
        if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length, payload.data(),
                       static_cast<uLong>(payload.size())) != Z_OK) {
            state.SkipWithError("uncompress failed");
            // SkipWithError does not leave the loop by itself; without the break the parse would
            // run on a buffer that was not properly filled.
            break;
        }
        benchmark::DoNotOptimize(Json::parse(inflated));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SizedAnswerUncompressAndParse)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

// The console report, then messages per second and the ratio of each to
// raw zlib on the same bytes.
void printRatio(const hovrel::bench::TimingReporter& reporter, const std::string& what, const std::string& measured,
                const std::string& floor, const char* goal) {
    const auto medians = reporter.seconds();
    const auto m = medians.find(measured);
    // A run narrowed by a benchmark filter may have no time for this name; its row is then left
    // out.
    if (m == medians.end()) return;
    // The median is in seconds per message, so its inverse is the rate: 0.0005 s prints as 2000.
    // The goal is only printed as text, never compared with the ratio.
    std::printf("%-44s %14.0f %14.2f %8s\n", what.c_str(), 1 / m->second, reporter.ratio(measured, floor), goal);
}

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    std::printf("\n%-44s %14s %14s %8s\n", "medians", "per second", "time / floor", "goal");
    printRatio(reporter, "requests built and encoded / deflate", "BM_RequestEncode", "BM_RequestRawDeflate", "");
    printRatio(reporter, "answers decoded / inflate", "BM_AnswerDecode", "BM_AnswerRawInflate", "");
    // The sizes are strings because they are joined to the benchmark names, which must match the
    // registered ones exactly.
    for (const char* size : {"1000", "100000", "10000000"}) {
        printRatio(reporter, std::string("answer of ") + size + " bytes decoded / uncompress + parse",
                   std::string("BM_SizedAnswerDecode/") + size, std::string("BM_SizedAnswerUncompressAndParse/") + size,
                   "<= 1.5");
    }
}

}  // namespace

int main(int argc, char** argv) { return hovrel::bench::runBenchmarks(argc, argv, printSummary); }
