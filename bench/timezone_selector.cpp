// The time-zone selector: opening it (its 298 rows made, sorted and laid out)
// and drawing a full frame while its list is dragged, each against the same
// work on a selector of 30 zones. The ratios end the output.

#include "app/managers/configure_manager.h"
#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/screens/settings/timezone_selector_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/misc/process_state.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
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

namespace {

using hovrel::TimezoneSelectorPanelHandler;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 920;
constexpr int SMALL_TABLE = 30;
// One drag step, and how many steps go down before the drag turns back.
constexpr double DRAG_STEP = 12;
constexpr int STEPS_EACH_WAY = 40;

// The application's services on a virtual loop with the selector open over a
// logged-in gateway, its zone table cut to `zones` entries when that is
// below the built-in table's size.
class SelectorScene {
public:
    explicit SelectorScene(int zones) {
        hovrel::resetProcessState();
        rt::Loop::setCurrent(&_loop);
        hovrel::AccessorWrapper::setup();
        cutZoneTable(zones);
        hovrel::LanguageManager::singleton().useDeviceLanguage("en");
        hovrel::AccessorFactory::singleton().deserialize(
            {{"accessorType", 129}, {"id", "gateway"}, {"version", 1}, {"timezoneName", "Tokyo"}, {"timezone", 9}});
        hovrel::HelperManager::setGateway(hovrel::AccessorFactory::singleton().loadFromCacheAs<hovrel::Gateway>("gateway"));
        _stage->setSize(WIDTH, HEIGHT);
        hovrel::GestureHelper::install(_stage);
        const auto& panels = hovrel::PanelManager::singleton();
        panels->setup(_stage, {{"windowWidth", WIDTH}, {"windowHeight", HEIGHT}});
        _stage->addChild(panels);
        panels->resized();
        open();
    }
    ~SelectorScene() {
        hovrel::resetProcessState();
        rt::Loop::setCurrent(nullptr);
    }
    SelectorScene(const SelectorScene&) = delete;
    SelectorScene& operator=(const SelectorScene&) = delete;

    // Starts the selector (which fills it again) and lets its rows sort and lay out.
    void open() {
        TimezoneSelectorPanelHandler::singleton()->start();
        _loop.advance(static_cast<std::int64_t>(hovrel::PopupPanelHandler::FADE_IN_MS + hovrel::ScrollPanelHelper::SORT_DELAY_MS) + 20);
    }
    int rows() const {
        int count = 0;
        while (hovrel::ScrollPanelHelper::getItem(list(), count)) ++count;
        return count;
    }
    // Presses on the list and drags past the start of a drag.
    void beginDrag() {
        _stage->pointerDown(_finger);
        for (int i = 0; i < 6; ++i) step(-DRAG_STEP);
    }
    // One step of the finger, up or down, turning back every STEPS_EACH_WAY steps.
    void dragStep() {
        step((_steps++ / STEPS_EACH_WAY) % 2 == 0 ? -DRAG_STEP : DRAG_STEP);
        _loop.advance(0);
    }
    void render(QImage& image) const {
        QPainter painter(&image);
        rt::qt::StageRenderer().render(painter, *_stage);
    }

private:
    static void cutZoneTable(int zones) {
        auto& configuration = hovrel::ConfigureManager::singleton();
        auto document = configuration.dataProvider();
        auto& table = document["timezone"];
        if (static_cast<int>(table.size()) <= zones) return;
        auto cut = rt::Json::object();
        for (const auto& [name, offset] : table.items()) {
            if (static_cast<int>(cut.size()) == zones) break;
            cut[name] = offset;
        }
        table = std::move(cut);
        configuration.setDataProvider(std::move(document));
    }
    std::shared_ptr<rt::DisplayObjectContainer> list() const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            TimezoneSelectorPanelHandler::singleton()->getInstanceSurface(TimezoneSelectorPanelHandler::LIST));
    }
    void step(double dy) {
        _finger.y += dy;
        _stage->pointerMove(_finger);
    }

    rt::testing::VirtualLoop _loop;
    rt::testing::ScopedMemoryStorage _storage;
    std::shared_ptr<rt::Stage> _stage = std::make_shared<rt::Stage>();
    rt::Point _finger{WIDTH / 2.0, HEIGHT * 0.6};
    int _steps = 0;
};

int zonesOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_OpenSelector(benchmark::State& state) {
    SelectorScene scene(zonesOf(state));
    for (auto _ : state) scene.open();
    state.counters["rows"] = scene.rows();
}

void BM_FrameWhileScrolling(benchmark::State& state) {
    SelectorScene scene(zonesOf(state));
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    scene.beginDrag();
    scene.render(image);  // lays the text out once, as the first frame would
    for (auto _ : state) {
        scene.dragStep();
        scene.render(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = scene.rows();
}

// 1000 stands for the whole built-in table.
BENCHMARK(BM_OpenSelector)->Arg(1000)->Arg(SMALL_TABLE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWhileScrolling)->Arg(1000)->Arg(SMALL_TABLE)->Unit(benchmark::kMillisecond);

void printRatio(const hovrel::bench::TimingReporter& reporter, const char* name) {
    const auto& seconds = reporter.seconds();
    const auto full = seconds.find(std::string(name) + "/1000");
    const auto small = seconds.find(std::string(name) + "/" + std::to_string(SMALL_TABLE));
    if (full == seconds.end() || small == seconds.end() || small->second <= 0) return;
    std::printf("%s: all zones / %d zones = %.2f\n", name, SMALL_TABLE, full->second / small->second);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    rt::qt::QtTextEngine engine;
    rt::TextEngine::setCurrent(&engine);
    const int result = hovrel::bench::runBenchmarks(argc, argv, [](const hovrel::bench::TimingReporter& reporter) {
        printRatio(reporter, "BM_OpenSelector");
        printRatio(reporter, "BM_FrameWhileScrolling");
    });
    rt::TextEngine::setCurrent(nullptr);
    return result;
}
