// The benchmarks of the drawing path, on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise. Google Benchmark's options apply, for example
//   vs_bench --benchmark_repetitions=10 --benchmark_filter=frame
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryFile>

#include "shell/app/tfinter.h"

#include "benchmarks.h"
#include "summaryreporter.h"

namespace {

// An offscreen screen on which the maximized window, without a frame, has the large drawing
// panel: the window's parts around the panel keep their designed size.
bool useBenchmarkScreen(QTemporaryFile& config) {
    using vs::bench::LargePanelHeight;
    using vs::bench::LargePanelWidth;
    const int width = LargePanelWidth + vs::DesignedClientWidth - vs::bench::DesignedPanelWidth;
    const int height = LargePanelHeight + vs::DesignedClientHeight - vs::bench::DesignedPanelHeight;
    if (!config.open()) {
        return false;
    }
    const QByteArray json =
        QStringLiteral(
            R"({"windowFrameMargins": false, "screens": [{"name": "bench", "x": 0, "y": 0, )"
            R"("width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(width)
            .arg(height)
            .toUtf8();
    config.write(json);
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryFile screenConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !useBenchmarkScreen(screenConfig)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");  // the fonts the tests use
    }
    int qtArgc = 1;  // Qt sees only the program name; the options are the benchmark's
    QApplication app(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vs::bench::registerFrameBenchmarks();
    vs::bench::registerDrawingBenchmarks();
    vs::bench::registerLogicBenchmarks();
    vs::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
