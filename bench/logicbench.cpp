// The work of a frame and of a mouse move apart from the drawing: the table refresh into a
// (hidden) string grid, the hit test, and the number texts.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "benchmarks.h"
#include "benchscene.h"
#include "core/interaction/pointeditor.h"
#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"
#include "core/table/tableplaces.h"
#include "measuredloop.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/stringgrid.h"

namespace vs::bench {
namespace {

// One refresh per animation tick: the eight image x cells change, the rest stays.
void tableRefresh(benchmark::State& state) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    fillScene(scene);
    StringGrid grid(TableColumns, TableRows);
    TableView table(grid);
    const std::int32_t origin = originPx(scene);
    const auto refresh = [&] {
        nextTick(scene);
        ImagePoints images{};
        for (int k = 1; k <= scene.PointCount; ++k) {
            images[static_cast<std::size_t>(k)] =
                imageOf(scene.Points[static_cast<std::size_t>(k)], scene.HShift, scene.VShift);
        }
        table.refreshTable(scene, images, origin);
    };
    refresh();
    measuredLoop(state, refresh);
}

// The mouse over the paper: positions on a 7-pixel raster over the panel, hits and misses.
void hitTest(benchmark::State& state) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    fillScene(scene);
    int x = 0;
    int y = 0;
    measuredLoop(state, [&] {
        benchmark::DoNotOptimize(PointAt(scene, x, y));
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
