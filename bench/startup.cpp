// Start-up: the time from starting the application program to its first drawn
// frame (the login screen, which draws before any connection), against a bare
// Qt window of the same size that paints one line of Chinese. Each program is
// started as a child process many times in one run, on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another, in simplified Chinese, with a fresh
// data folder (no stored login); each child writes "first frame" to its
// standard output when it has drawn its first frame, and is timed to that line.

#include "reporting/timing_reporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// One start per repetition, and many repetitions, which the runner
// interleaves at random: the two programs' starts alternate finely, so that a
// change in the machine's load falls alike on both.
constexpr int ITERATIONS = 1;
constexpr int REPETITIONS = 51;
constexpr int FIRST_FRAME_TIMEOUT_MS = 20000;
constexpr std::string_view FIRST_FRAME_LINE = "first frame\n";

// The environment of the children: this one's, with the settings above.
class ChildEnvironment {
public:
    explicit ChildEnvironment(const std::filesystem::path& dataFolder) {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        _settings = {"HOVREL_EXIT_AFTER_FIRST_FRAME=1", "LANG=zh_CN.UTF-8", "XDG_DATA_HOME=" + dataFolder.string(),
                     std::string("QT_QPA_PLATFORM=") + (platform != nullptr && *platform != '\0' ? platform : "offscreen")};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text(*entry);
            const std::string_view name = text.substr(0, text.find('='));
            // The locale comes from LANG alone, so that every child is in Chinese.
            if (name != "LC_ALL" && name != "LC_MESSAGES" && !overridden(name)) _entries.push_back(*entry);
        }
        for (auto& setting : _settings) _entries.push_back(setting.data());
        _entries.push_back(nullptr);
    }

    char** entries() { return _entries.data(); }

private:
    bool overridden(std::string_view name) const {
        for (const auto& setting : _settings)
            if (std::string_view(setting).substr(0, setting.find('=')) == name) return true;
        return false;
    }

    std::vector<std::string> _settings;
    std::vector<char*> _entries;
};

// A started child with its standard output on a pipe and its errors dropped.
class Child {
public:
    Child(const char* program, char** environment) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(program), nullptr};
        const bool started = posix_spawn(&_pid, program, &actions, nullptr, argv, environment) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        _output = pipe[0];
        if (!started) _pid = -1;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Stops the child if it is still running, and reaps it.
    ~Child() {
        if (_output >= 0) ::close(_output);
        if (_pid <= 0) return;
        if (!_reported) ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }

    // Reads the child's output until the first-frame line; false when the
    // child ends, fails to start or takes too long first.
    bool awaitFirstFrame() {
        if (_pid <= 0) return false;
        std::string received;
        char buffer[256];
        while (received.find(FIRST_FRAME_LINE) == std::string::npos) {
            pollfd ready{_output, POLLIN, 0};
            if (::poll(&ready, 1, FIRST_FRAME_TIMEOUT_MS) <= 0) return false;
            const ssize_t count = ::read(_output, buffer, sizeof buffer);
            if (count <= 0) return false;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        _reported = true;
        return true;
    }

private:
    pid_t _pid = -1;
    int _output = -1;
    bool _reported = false;
};

std::filesystem::path& dataFolder() {
    static std::filesystem::path folder;
    return folder;
}

ChildEnvironment& environment() {
    static ChildEnvironment environment(dataFolder());
    return environment;
}

void timeFirstFrame(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        auto child = std::make_unique<Child>(program, environment().entries());
        if (!child->awaitFirstFrame()) {
            state.SkipWithError((std::string(program) + " drew no first frame").c_str());
            break;
        }
        state.PauseTiming();
        child.reset();  // its exit is not part of the start-up
        state.ResumeTiming();
    }
}

void BM_ApplicationFirstLoginFrame(benchmark::State& state) { timeFirstFrame(state, HOVREL_APPLICATION); }
BENCHMARK(BM_ApplicationFirstLoginFrame)->Iterations(ITERATIONS)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareQtWindowFirstFrame(benchmark::State& state) { timeFirstFrame(state, HOVREL_BARE_WINDOW); }
BENCHMARK(BM_BareQtWindowFirstFrame)->Iterations(ITERATIONS)->UseRealTime()->Unit(benchmark::kMillisecond);

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    const std::string suffix = "/iterations:" + std::to_string(ITERATIONS) + "/real_time";
    const std::string application = "BM_ApplicationFirstLoginFrame" + suffix;
    const std::string bare = "BM_BareQtWindowFirstFrame" + suffix;
    const auto medians = reporter.seconds();
    auto milliseconds = [&](const std::string& name) {
        const auto found = medians.find(name);
        return found == medians.end() ? 0.0 : found->second * 1000;
    };
    std::printf("\n%-44s %8s %8s\n", "medians", "ms", "goal");
    std::printf("%-44s %8.1f\n", "exec to first login frame", milliseconds(application));
    std::printf("%-44s %8.1f\n", "bare Qt window, first frame", milliseconds(bare));
    std::printf("%-44s %8.2f %8s\n", "exec to first login frame / bare Qt window", reporter.ratio(application, bare),
                "<= 1.25");
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "hovrel-startup-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("bench_startup: no temporary data folder");
        return 1;
    }
    dataFolder() = folder;
    const int result = hovrel::bench::runBenchmarks(argc, argv, printSummary, REPETITIONS);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
