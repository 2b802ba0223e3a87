// The work of a frame and of a mouse move apart from the drawing: the table refresh into a
// (hidden) string grid, the hit test, and the number texts.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "benchmarks.h"
#include "benchscene.h"
#include "core/engine/lessonengine.h"
#include "core/interaction/pointeditor.h"
#include "core/scene/framegeometry.h"
#include "core/scene/numbertext.h"
#include "core/table/tableplaces.h"
#include "measuredloop.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/stringgrid.h"
#include "support/engineprobe.h"

namespace vs::bench {
namespace {

// One refresh per animation tick: the engine's table texts and their way into a (hidden)
// string grid; the eight image x cells change, the rest stays.
void tableRefresh(benchmark::State& state) {
    LessonEngine engine;
    engine.FormCreate(BoxSize{857, 672});
    engine.FormShow();
    fillScene(test::sceneOf(engine));
    StringGrid grid(TableColumns, TableRows);
    TableView table(grid, engine);
    const auto refresh = [&] {
        nextTick(test::sceneOf(engine));
        engine.Darstellung();
        table.apply(engine.changes());
        engine.clearChanges();
    };
    refresh();
    measuredLoop(state, refresh);
}

// The mouse over the paper: positions on a 7-pixel raster over the panel, hits and misses.
void hitTest(benchmark::State& state) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    fillScene(scene);
    const std::int32_t xShift = frameGeometry(scene, {857, 672}, {857, 672}).XShift;
    int x = 0;
    int y = 0;
    measuredLoop(state, [&] {
        benchmark::DoNotOptimize(PointAt(scene, xShift, x, y));
        x = x >= 850 ? 0 : x + 7;
        y = x == 0 ? (y >= 665 ? 0 : y + 7) : y;
    });
}

// The texts of table cells: coordinates in units with up to five decimals.
void formatNumber(benchmark::State& state) {
    int pixels = -400;
    measuredLoop(state, [&] {
        benchmark::DoNotOptimize(FormatNumber(1, 5, pixels / 50.0));
        pixels = pixels >= 400 ? -400 : pixels + 1;
    });
}

// What the pupil types into a cell, good and bad.
void parseNumber(benchmark::State& state) {
    constexpr std::array<std::string_view, 8> Texts{"2,36", "-1.5",  "0",     "  7 ",
                                                    "abc",  "1,2,3", "-0,02", "123456789"};
    std::size_t i = 0;
    measuredLoop(state, [&] {
        benchmark::DoNotOptimize(ParseNumber(Texts[i]));
        i = (i + 1) % Texts.size();
    });
}

}  // namespace

void registerLogicBenchmarks() {
    tuned(benchmark::RegisterBenchmark("table/refresh", tableRefresh));
    tuned(benchmark::RegisterBenchmark("hit_test", hitTest));
    tuned(benchmark::RegisterBenchmark("FormatNumber", formatNumber));
    tuned(benchmark::RegisterBenchmark("ParseNumber", parseNumber));
}

}  // namespace vs::bench
