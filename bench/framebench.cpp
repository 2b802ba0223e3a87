// Frames in the real window on the offscreen platform, and the floor they are compared with:
// filling a bitmap of the same size with white, and showing a finished bitmap on a paint box.
// A whole frame draws everything (background, millimetre paper, axes, eight points with
// arrows, the table refresh); a figure frame is what one animation tick or drag step costs,
// the figure drawn over a copy of the kept background. In both the scene changes by one step,
// Darstellung draws and the window's pending paint is processed: the paint box copies the
// bitmap into the window's backing store, and a shown table repaints its changed cells. The
// window's pacing of screen updates is switched off, so each frame pays its full copy.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>

#include <string>

#include "benchmarks.h"
#include "benchscene.h"
#include "measuredloop.h"
#include "shell/app/screenpacer.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "support/engineprobe.h"
#include "support/lessoncontrols.h"
#include "support/windowprobe.h"

namespace vs::bench {
namespace {

// Runs what the event loop would run next: the paint the last update() asked for.
void processPendingPaint() {
    QCoreApplication::sendPostedEvents();
}

// The window with a drawing panel of `panel` pixels, the benchmark scene and the table shown
// or hidden. The designed panel is 857 x 672; the large one is reached by maximizing the
// window on the benchmark's screen, whose size leaves exactly that panel (see benchmain.cpp).
class BenchWindow {
public:
    BenchWindow(QSize panel, bool tableShown) {
        // Every frame is copied to the screen here: the window's pacing to the screen's
        // refresh would leave most copies out of the measurement.
        if (auto* pacer = window.findChild<ScreenPacer*>()) {
            window.removeEventFilter(pacer);
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return;
        }
        if (window.control<Panel>("P12")->size() != panel) {
            window.setWindowState(Qt::WindowMaximized);
            QTest::qWait(20);
        }
        window.control<QCheckBox>("CB2")->setChecked(true);  // arrows
        window.control<QCheckBox>("CB7")->setChecked(tableShown);
        fillScene(test::sceneOf(window.engine()));
        QTest::qWait(20);
        for (int i = 0; i < 10; ++i) {  // fonts, texts and caches as in a running lesson
            tick();
        }
        m_ready = window.control<Panel>("P12")->size() == panel &&
                  test::tablePart<Panel>(window, "P18")->isVisible() == tableShown;
    }

    bool isReady() const { return m_ready; }

    // Not inlined, so that a profiler can single it out (valgrind --toggle-collect=*tick*).
    // A whole frame draws its background too, as after a switch or a resize; an animation
    // tick or a drag step changes only the figure.
    [[gnu::noinline]] void tick(bool wholeFrame = true) {
        nextTick(test::sceneOf(window.engine()));
        if (wholeFrame) {
            WindowProbe::forgetBackground(window);
        }
        window.Darstellung();
        processPendingPaint();
    }

    TFInter window;

private:
    bool m_ready = false;
};

void fullFrame(benchmark::State& state, QSize panel, bool tableShown) {
    BenchWindow bench(panel, tableShown);
    if (!bench.isReady()) {
        state.SkipWithError("the window did not get the drawing panel size");
        return;
    }
    measuredLoop(state, [&] { bench.tick(); });
}

void figureFrame(benchmark::State& state, QSize panel, bool tableShown) {
    BenchWindow bench(panel, tableShown);
    if (!bench.isReady()) {
        state.SkipWithError("the window did not get the drawing panel size");
        return;
    }
    measuredLoop(state, [&] { bench.tick(false); });
}

void fillFloor(benchmark::State& state, QSize size) {
    QImage bitmap(size, QImage::Format_RGB32);
    measuredLoop(state, [&] {
        bitmap.fill(0xFFFFFFFFU);
        benchmark::DoNotOptimize(bitmap.constBits());
    });
}

// A paint box of its own in a window of the same size, showing a white bitmap: each iteration
// asks it to repaint and processes that paint, one drawImage into the backing store.
void copyFloor(benchmark::State& state, QSize size) {
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(0xFFFFFFFFU);
    PaintBox box;
    box.setFrame(&bitmap);
    box.resize(size);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        state.SkipWithError("the paint box was not shown");
        return;
    }
    measuredLoop(state, [&] {
        box.update();
        processPendingPaint();
    });
}

std::string sizeName(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

void registerFrameBenchmarks() {
    for (const QSize size : {QSize(DesignedPanelWidth, DesignedPanelHeight),
                             QSize(LargePanelWidth, LargePanelHeight)}) {
        const std::string name = sizeName(size);
        tuned(benchmark::RegisterBenchmark(("frame/" + name + "/table_shown").c_str(), fullFrame,
                                           size, true));
        tuned(benchmark::RegisterBenchmark(("frame/" + name + "/table_hidden").c_str(), fullFrame,
                                           size, false));
        tuned(benchmark::RegisterBenchmark(("figure/" + name + "/table_shown").c_str(), figureFrame,
                                           size, true));
        tuned(benchmark::RegisterBenchmark(("figure/" + name + "/table_hidden").c_str(),
                                           figureFrame, size, false));
        tuned(benchmark::RegisterBenchmark(("floor/fill/" + name).c_str(), fillFloor, size));
        tuned(benchmark::RegisterBenchmark(("floor/copy/" + name).c_str(), copyFloor, size));
    }
}

}  // namespace vs::bench
