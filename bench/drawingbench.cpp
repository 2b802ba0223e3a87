// Each layer of a frame alone on the QImage canvas, at the designed panel size (857 x 672) and
// without the background: the dotted unit grid, the millimetre paper, the axes with their
// ticks and numbers, and the translation figure (eight points, arrows, markers, labels; no
// table).
#include <benchmark/benchmark.h>

#include <QImage>

#include "benchmarks.h"
#include "benchscene.h"
#include "core/scene/axes.h"
#include "core/scene/framecomposer.h"
#include "core/scene/framegeometry.h"
#include "core/scene/grids.h"
#include "core/scene/translationfigure.h"
#include "measuredloop.h"
#include "shell/scene/qimagecanvas.h"

namespace vs::bench {
namespace {

constexpr int PanelWidth = 857;
constexpr int PanelHeight = 672;

enum class Layer { Grid, MmPaper, Axes, Figure };

// One layer on a bitmap of the designed size, the frame values as Darstellungx fixes them.
class LayerBench {
public:
    explicit LayerBench(Layer layer) : m_layer(layer) {
        resetGeometry(m_scene, PanelWidth, PanelHeight);
        fillScene(m_scene);
        m_bitmap.fill(0xFFFFFFFFU);
        m_canvas.setFont(FontSpec{.name = "Verdana", .sizePt = 10, .colour = clBlack});
        draw();  // the font and its texts are made once, as in the running program
    }

    // Not inlined, so that a profiler can single it out (valgrind --toggle-collect=*draw*).
    [[gnu::noinline]] void draw() {
        m_canvas.begin(&m_bitmap);
        const BoxSize panel{PanelWidth, PanelHeight};
        const Frame frame{frameGeometry(m_scene, panel, panel), m_canvas, true};
        switch (m_layer) {
            case Layer::Grid:
                DrawGrid(frame);
                break;
            case Layer::MmPaper:
                DrawMmPaper(frame);
                break;
            case Layer::Axes:
                DrawAxes(frame);
                break;
            case Layer::Figure:
                nextTick(m_scene);
                DrawTranslationFigure(frame, m_scene);
                break;
        }
        m_canvas.end();
    }

private:
    Layer m_layer;
    Scene m_scene;
    QImage m_bitmap{PanelWidth, PanelHeight, QImage::Format_RGB32};
    QImageCanvas m_canvas;
};

void drawLayer(benchmark::State& state, Layer layer) {
    LayerBench bench(layer);
    measuredLoop(state, [&] { bench.draw(); });
}

}  // namespace

void registerDrawingBenchmarks() {
    tuned(benchmark::RegisterBenchmark("aid/grid", drawLayer, Layer::Grid));
    tuned(benchmark::RegisterBenchmark("aid/mm_paper", drawLayer, Layer::MmPaper));
    tuned(benchmark::RegisterBenchmark("aid/axes", drawLayer, Layer::Axes));
    tuned(benchmark::RegisterBenchmark("figure", drawLayer, Layer::Figure));
}

}  // namespace vs::bench
