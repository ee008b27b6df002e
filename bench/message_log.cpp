// The message log with many messages: opening it (read_notification, the
// list emptied and built anew from the cached records, one row per message,
// sorted newest first and laid out) and drawing one 640 × 920 frame of it
// while it scrolls. Run for 100, 1,000 and 10,000 messages; the summary says
// how each time grows with the number of messages.

#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/screens/logs/notification_log_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/popup_panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "reporting/timing_reporter.h"
#include "runtime/display/stage.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/stage_renderer.h"
#include "support/memory_local_storage.h"
#include "support/virtual_loop.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 920;
constexpr std::int64_t FIRST_TIME = 1766000000;
const int COUNTS[] = {100, 1000, 10000};

using hovrel::NotificationLogPanelHandler;
using hovrel::ScrollPanelHelper;

// The application's panel layer on a stage, the English texts, the record
// types, and `count` messages of the logged-in account in the cache.
class MessageLogScene {
public:
    explicit MessageLogScene(int count) {
        hovrel::resetProcessState();
        // The request lines of each opening would drown the figures; the rest is shown.
        hovrel::Log::setup([](const std::string& level, const std::string& message) {
            if (level != "api") std::fprintf(stderr, "[%s] %s\n", level.c_str(), message.c_str());
        });
        stage->setSize(WIDTH, HEIGHT);
        hovrel::GestureHelper::install(stage);
        hovrel::AccessorWrapper::setup();
        hovrel::LanguageManager::singleton().useDeviceLanguage("en");
        hovrel::StorageManager::setLoginName("owner");
        const auto& panels = hovrel::PanelManager::singleton();
        panels->setup(stage, {{"windowWidth", WIDTH}, {"windowHeight", HEIGHT}});
        stage->addChild(panels);
        panels->resized();
        rt::Json ids = rt::Json::array();
        auto& cache = hovrel::AccessorFactory::singleton();
        for (int i = 0; i < count; ++i) {
            const std::string id = "owner_notification_" + std::to_string(i);
            ids.push_back(id);
            cache.deserialize({{"accessorType", 140}, {"id", id}, {"version", 1}, {"accountId", "owner"},
                               {"type", i % 3 == 0 ? "device_status" : "switch_offline"},
                               {"time", FIRST_TIME + 97 * ((i * 7919) % count)},
                               {"content", {{"deviceName", "客厅吊灯 Ceiling light"}, {"status", "device_state_1"},
                                            {"source", "source_2"}, {"nodeName", "Hall switch"}}}});
        }
        cache.deserialize({{"accessorType", 134}, {"id", "owner_notifications"}, {"version", 1}, {"accountId", "owner"},
                           {"unread", count}, {"logs", ids}});
    }
    ~MessageLogScene() { hovrel::resetProcessState(); }

    // Opens the log and lets it sort, lay out and fade in.
    void open() {
        NotificationLogPanelHandler::singleton()->start();
        loop->advance(ScrollPanelHelper::SORT_DELAY_MS + hovrel::PopupPanelHandler::FADE_IN_MS + 50);
    }
    void close() {
        NotificationLogPanelHandler::singleton()->close();
        loop->advance(hovrel::PopupPanelHandler::FADE_OUT_MS + 50);
    }
    std::shared_ptr<rt::DisplayObjectContainer> list() const { return NotificationLogPanelHandler::singleton()->list(); }
    void render(QImage& image) const {
        QPainter painter(&image);
        rt::qt::StageRenderer().render(painter, *stage);
    }

    rt::testing::ScopedVirtualLoop loop;
    rt::testing::ScopedMemoryStorage storage;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
};

void BM_OpenMessageLog(benchmark::State& state) {
    MessageLogScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.open();
        state.PauseTiming();
        if (ScrollPanelHelper::getItem(scene.list(), static_cast<int>(state.range(0)) - 1) == nullptr)
            state.SkipWithError("not every message has its row");
        scene.close();
        state.ResumeTiming();
    }
    state.counters["messages"] = static_cast<double>(state.range(0));
}

// One frame while the list scrolls: the list moves to the next row, then the
// whole window is drawn.
void BM_ScrollFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MessageLogScene scene(count);
    scene.open();
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    scene.render(image);  // lays the text out once, as the first frame would
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % count;
        ScrollPanelHelper::scrollItem(scene.list(), row);
        scene.render(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["messages"] = static_cast<double>(count);
}

BENCHMARK(BM_OpenMessageLog)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void printGrowth(const hovrel::bench::TimingReporter& reporter, const char* name, const char* what) {
    const auto& seconds = reporter.seconds();
    const auto at = [&](int count) {
        const auto found = seconds.find(std::string(name) + "/" + std::to_string(count));
        return found == seconds.end() ? 0.0 : found->second;
    };
    const double base = at(COUNTS[0]);
    if (base <= 0) return;
    std::printf("%s: %.3f ms for %d messages", what, base * 1e3, COUNTS[0]);
    for (std::size_t i = 1; i < std::size(COUNTS); ++i) {
        const double time = at(COUNTS[i]);
        if (time <= 0) continue;
        std::printf(", %.3f ms for %d (%.1f times the messages, %.1f times the time)", time * 1e3, COUNTS[i],
                    static_cast<double>(COUNTS[i]) / COUNTS[0], time / base);
    }
    std::printf("\n");
}

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    printGrowth(reporter, "BM_OpenMessageLog", "opening the message log");
    printGrowth(reporter, "BM_ScrollFrame", "a frame while it scrolls");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    rt::qt::QtTextEngine engine;
    rt::TextEngine::setCurrent(&engine);
    const int result = hovrel::bench::runBenchmarks(argc, argv, printSummary);
    rt::TextEngine::setCurrent(nullptr);
    return result;
}
