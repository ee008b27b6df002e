// Drawing the display: a full 640 × 920 frame of a list of 30 and of 300
// attached rows with Chinese and English text, offscreen; a frame in which one
// row changed, drawn as the window draws it (only what changed); and the
// window's frame ticks when nothing changed, which must draw nothing.

#include "reporting/timing_reporter.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/stage.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/render_to_image.h"
#include "runtime/qt/stage_renderer.h"
#include "runtime/qt/stage_window.h"
#include "runtime/text/text_field.h"
#include "support/virtual_loop.h"

#include <QCoreApplication>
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
constexpr int ROWS = 30;
// Frames of one scene vary by up to a half between repetitions on a shared
// machine; the median of fifteen holds still where that of five did not.
constexpr int REPETITIONS = 15;

// A stage with a full-window list holding `rowCount` sample rows attached, as
// a list keeps the rows of three viewport lengths attached (30) or as a
// screen that attached every row would (300).
struct ListScene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    std::vector<std::shared_ptr<rt::DisplayObject>> rows;

    explicit ListScene(int rowCount = ROWS) {
        static const rt::AssetLibrary package = rt::AssetLibrary::fromBytes(
            R"({"classes": {"BenchList": {"template": "List", "params": {"width": 640, "height": 920}}}})", "bench.json");
        stage->setSize(WIDTH, HEIGHT);
        stage->setColor(0xF2F4F7);
        auto list = package.createClip("BenchList");
        auto container = list->getChildAs<rt::MovieClip>("container");
        for (int i = 0; i < rowCount; ++i) {
            auto row = rt::AssetLibrary::builtIn().create("SampleRow");
            row->setY(i * row->height());
            auto name = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(row)->getChildAs<rt::TextField>("tfName");
            name->setText("客厅吊灯 " + std::to_string(i + 1) + " · Ceiling light " + std::to_string(i + 1));
            container->addChild(row);
            rows.push_back(row);
        }
        stage->addChild(list);
    }
};

void render(const rt::Stage& stage, QImage& image) {
    QPainter painter(&image);
    rt::qt::StageRenderer().render(painter, stage);
}

void BM_FullFrame(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    render(*scene.stage, image);  // lays the text out once, as the first frame would
    for (auto _ : state) {
        render(*scene.stage, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullFrame)->Arg(ROWS)->Arg(10 * ROWS)->Unit(benchmark::kMillisecond);

void BM_FrameAfterOneRowChanged(benchmark::State& state) {
    ListScene scene;
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    render(*scene.stage, image);
    scene.stage->takeDamage();
    auto field = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scene.rows[3])->getChildAs<rt::TextField>("tfState");
    int n = 0;
    for (auto _ : state) {
        field->setText(++n % 2 == 0 ? "已打开 · On" : "已关闭 · Off");
        // As the window draws: only what changed.
        if (scene.stage->renderRequested()) rt::qt::renderDamage(image, *scene.stage, scene.stage->takeDamage());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FrameAfterOneRowChanged)->Unit(benchmark::kMillisecond);

// The window's frame tick with nothing changed: the platform's update request
// reaches the window, which draws nothing.
void BM_IdleWindowFrame(benchmark::State& state) {
    ListScene scene;
    rt::qt::StageWindow window(scene.stage);
    window.resize(WIDTH, HEIGHT);
    window.show();
    for (int i = 0; i < 20 && window.paintCount() == 0; ++i) QCoreApplication::processEvents();
    QEvent settle(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &settle);
    const int before = window.paintCount();
    for (auto _ : state) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }
    state.counters["paints"] = window.paintCount() - before;
}
BENCHMARK(BM_IdleWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_CreateRow(benchmark::State& state) {
    for (auto _ : state) {
        auto row = rt::AssetLibrary::builtIn().create("SampleRow");
        auto name = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(row)->getChildAs<rt::TextField>("tfName");
        benchmark::DoNotOptimize(name->textWidth());
    }
}
BENCHMARK(BM_CreateRow)->Unit(benchmark::kMicrosecond);

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    const std::string full = "BM_FullFrame/" + std::to_string(ROWS);
    std::printf("\n%-44s %8s %8s\n", "medians", "ratio", "goal");
    std::printf("%-44s %8.2f %8s\n", "frame after one row changed / full frame",
                reporter.ratio("BM_FrameAfterOneRowChanged", full), "<= 0.3");
    std::printf("%-44s %8.2f %8s\n", "full frame, 300 rows / 30 rows",
                reporter.ratio("BM_FullFrame/" + std::to_string(10 * ROWS), full), "<= 1.3");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    rt::testing::ScopedVirtualLoop loop;
    rt::qt::QtTextEngine engine;
    rt::TextEngine::setCurrent(&engine);
    rt::AssetLibrary::builtIn();  // compiled once, outside the measurements
    const int result = hovrel::bench::runBenchmarks(argc, argv, printSummary, REPETITIONS);
    rt::TextEngine::setCurrent(nullptr);
    return result;
}
