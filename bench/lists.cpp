// Scroll lists as the screens use them: building a list of 300 and of 3,000
// rows (add in reverse order, sort, lay out), and one drag step on lists of
// 30 and of 3,000 rows.

#include "framework/misc/process_state.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "reporting/timing_reporter.h"
#include "runtime/display/stage.h"
#include "support/scroll_list_clips.h"
#include "support/virtual_loop.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using hovrel::ScrollPanelHelper;

constexpr double WIDTH = 640;
constexpr double HEIGHT = 920;
constexpr double ROW_HEIGHT = 80;

// A full-window vertical list on a stage, sorted on "order" as numbers.
class ListScene {
public:
    ListScene() {
        _stage->setSize(WIDTH, HEIGHT);
        hovrel::GestureHelper::install(_stage);
        _list = hovrel::testing::ScrollListClips::list(WIDTH, HEIGHT);
        _stage->addChild(_list);
        ScrollPanelHelper::make(_list, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {"order"},
                                hovrel::SortOptions::NUMERIC);
    }
    ~ListScene() { hovrel::resetProcessState(); }

    static std::vector<ScrollPanelHelper::Item> rows(int count) {
        std::vector<ScrollPanelHelper::Item> made;
        for (int i = 0; i < count; ++i) {
            auto row = hovrel::testing::ScrollListClips::item(WIDTH, ROW_HEIGHT);
            row->setProperty("order", count - i);
            made.push_back(row);
        }
        return made;
    }

    // Adds the rows and lets the list sort and lay out.
    void build(const std::vector<ScrollPanelHelper::Item>& rows) {
        for (const auto& row : rows) ScrollPanelHelper::addItem(_list, row);
        _loop->advance(static_cast<std::int64_t>(ScrollPanelHelper::SORT_DELAY_MS));
    }

    rt::Stage& stage() { return *_stage; }

private:
    rt::testing::ScopedVirtualLoop _loop;
    std::shared_ptr<rt::Stage> _stage = std::make_shared<rt::Stage>();
    std::shared_ptr<rt::MovieClip> _list;
};

void BM_BuildList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<ListScene>();
        const auto rows = ListScene::rows(count);
        state.ResumeTiming();
        scene->build(rows);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildList)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// A finger held on the list moves up and down by 30 units a step, so that
// rows keep crossing the window's edges.
void BM_DragStep(benchmark::State& state) {
    ListScene scene;
    scene.build(ListScene::rows(static_cast<int>(state.range(0))));
    scene.stage().pointerDown({WIDTH / 2, HEIGHT - 100});
    scene.stage().pointerMove({WIDTH / 2, HEIGHT - 400});  // the drag begins, 300 scrolled
    double y = HEIGHT - 400;
    double step = -30;
    for (auto _ : state) {
        if (y < HEIGHT - 700 || y > HEIGHT - 400) step = -step;
        y += step;
        scene.stage().pointerMove({WIDTH / 2, y});
    }
    scene.stage().pointerUp({WIDTH / 2, y});
}
BENCHMARK(BM_DragStep)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);

void printSummary(const hovrel::bench::TimingReporter& reporter) {
    std::printf("\n%-44s %8s %8s\n", "medians", "ratio", "goal");
    std::printf("%-44s %8.2f %8s\n", "build 3000 rows / build 300 rows",
                reporter.ratio("BM_BuildList/3000", "BM_BuildList/300"), "<= 12");
    std::printf("%-44s %8.2f %8s\n", "drag step, 3000 rows / 30 rows", reporter.ratio("BM_DragStep/3000", "BM_DragStep/30"),
                "<= 1.5");
}

}  // namespace

int main(int argc, char** argv) { return hovrel::bench::runBenchmarks(argc, argv, printSummary); }
