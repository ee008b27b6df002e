// One answer holding 1,000,000 members in one object, against the same bytes
// as an array of 1,000,000 texts ("k0000000":0 against "k0000000:0"): decoded
// as the request layer decodes an answer (inflate, UTF-8, nesting, JSON), and
// decoded and masked for its log line. The summary gives the ratio of the
// object's time to the array's, which stays small when both are linear.

#include "app/managers/api_answer_decoder.h"
#include "app/managers/api_secret_mask.h"
#include "reporting/timing_reporter.h"
#include "runtime/json/json.h"
#include "runtime/net/zlib_codec.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int MEMBER_COUNT = 1'000'000;

std::string memberKey(int i) {
    std::string digits = std::to_string(i);
    return "k" + std::string(7 - digits.size(), '0') + digits;
}

// The answer's text: its "data" an object of MEMBER_COUNT members, or an
// array of as many texts of the same bytes.
std::string answerText(bool asObject) {
    std::string text = asObject ? R"({"opcode":"result","seq":1,"data":{)" : R"({"opcode":"result","seq":1,"data":[)";
    for (int i = 0; i < MEMBER_COUNT; ++i) {
        if (i > 0) text += ',';
        text += '"' + memberKey(i) + (asObject ? "\":" : ":") + std::to_string(i % 10) + (asObject ? "" : "\"");
    }
    text += asObject ? "}}" : "]}";
    return text;
}

const rt::Bytes& payload(bool asObject) {
    static const rt::Bytes object = rt::zlibCompress(rt::bytesOf(answerText(true)));
    static const rt::Bytes array = rt::zlibCompress(rt::bytesOf(answerText(false)));
    return asObject ? object : array;
}

void decode(benchmark::State& state, bool asObject, bool mask) {
    const rt::Bytes& bytes = payload(asObject);
    hovrel::ApiAnswerDecoder decoder;
    for (auto _ : state) {
        auto answer = decoder.decode(bytes);
        if (!answer) {
            state.SkipWithError("the answer did not decode");
            return;
        }
        if (mask) benchmark::DoNotOptimize(hovrel::maskSecrets(*answer));
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations() * MEMBER_COUNT);
}

void BM_DecodeObjectOfMembers(benchmark::State& state) { decode(state, true, false); }
void BM_DecodeArrayOfTexts(benchmark::State& state) { decode(state, false, false); }
void BM_DecodeAndMaskObjectOfMembers(benchmark::State& state) { decode(state, true, true); }
void BM_DecodeAndMaskArrayOfTexts(benchmark::State& state) { decode(state, false, true); }
BENCHMARK(BM_DecodeObjectOfMembers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeArrayOfTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndMaskObjectOfMembers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndMaskArrayOfTexts)->Unit(benchmark::kMillisecond);

void printRatio(const std::map<std::string, double>& seconds, const char* label, const char* object,
                const char* array) {
    const auto objectTime = seconds.find(object);
    const auto arrayTime = seconds.find(array);
    if (objectTime == seconds.end() || arrayTime == seconds.end()) return;
    std::printf("%-40s %8.2f\n", label, objectTime->second / arrayTime->second);
}

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    std::printf("\n%-40s %8s\n", "1,000,000 members against 1,000,000 texts", "ratio");
    printRatio(reporter.seconds(), "decode", "BM_DecodeObjectOfMembers", "BM_DecodeArrayOfTexts");
    printRatio(reporter.seconds(), "decode and mask", "BM_DecodeAndMaskObjectOfMembers",
               "BM_DecodeAndMaskArrayOfTexts");
}

}  // namespace

int main(int argc, char** argv) { return hovrel::bench::runBenchmarks(argc, argv, printSummary); }
