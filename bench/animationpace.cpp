// Measures the pace of "Simulation" in the real window: steps per second at the delays 1, 2,
// 5, 10, 20 and 50 ms and step width 1, first with the coordinate table hidden, then shown,
// on the platform Qt is started with (xcb under Xvfb for a real window, or offscreen). The
// figure is the one the frame benchmarks use: eight points clicked with the mouse, arrows,
// millimetre paper and axes. A measurement, not a test: it prints the figures and asserts
// nothing.
//
//   animationpace [SECONDS]    (default 3 for each run; longer where 200 steps need longer)
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/app/intervaltimer.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"
#include "support/engineprobe.h"

namespace {

struct Pace {
    int delayMs = 0;
    std::int64_t steps = 0;
    double seconds = 0;
    double nominal() const { return seconds * 1000.0 / delayMs; }
};

// Runs "Simulation" at `delayMs` long enough for at least 200 steps of the rule (and at least
// `seconds`), and counts the steps the engine took.
Pace run(vs::TFInter& window, int delayMs, double seconds) {
    window.control<vs::SpinEdit>("Rx1")->setValue(delayMs);
    Pace pace{delayMs};
    const double runFor = std::max(seconds, 0.2 * delayMs);
    const std::int64_t before = window.engine().stepsTaken();
    QElapsedTimer clock;
    QTest::mouseClick(window.control<QPushButton>("D2"), Qt::LeftButton);  // "Simulation"
    clock.start();
    // A local loop: QApplication::quit() would close the window.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(runFor * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    pace.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QTest::mouseClick(window.control<QPushButton>("D2"), Qt::LeftButton);  // "Stopp"
    pace.steps = window.engine().stepsTaken() - before;
    return pace;
}

void print(const char* table, const Pace& pace) {
    std::printf(
        "animation pace, %s, delay %2d ms: %6lld steps in %5.2f s = %7.1f steps/s, "
        "%.4f of the nominal %.0f\n",
        table, pace.delayMs, static_cast<long long>(pace.steps), pace.seconds,
        static_cast<double>(pace.steps) / pace.seconds,
        static_cast<double>(pace.steps) / pace.nominal(), 1000.0 / pace.delayMs);
    std::fflush(stdout);
}

// Every delay of the lesson's range worth naming, step width 1.
void measure(vs::TFInter& window, const char* table, double seconds) {
    for (const int delay : {1, 2, 5, 10, 20, 50}) {
        print(table, run(window, delay, seconds));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::clamp(std::atof(argv[1]), 0.5, 60.0) : 3.0;

    vs::TFInter window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "animationpace: the window was not shown\n");
        return 1;
    }
    window.control<QCheckBox>("CB2")->setChecked(true);  // arrows
    vs::test::sceneOf(window.engine()).ShowGrid = false;
    vs::test::sceneOf(window.engine()).ShowMmPaper = true;
    vs::test::sceneOf(window.engine()).ShowAxes = true;
    // Eight points on an octagon around the middle of the paper.
    const QPoint centre(window.paintBox()->width() / 2, window.paintBox()->height() / 2 - 60);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * 3.14159265358979 / 4;
        const QPoint offset(static_cast<int>(std::lround(150 * std::cos(angle))),
                            static_cast<int>(std::lround(-150 * std::sin(angle))));
        QTest::mouseClick(window.paintBox(), Qt::LeftButton, {}, centre + offset);
    }
    QTest::qWait(200);

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    window.control<QCheckBox>("CB7")->setChecked(false);
    QTest::qWait(100);
    measure(window, "table hidden", seconds);
    window.control<QCheckBox>("CB7")->setChecked(true);
    QTest::qWait(100);
    measure(window, "table shown ", seconds);
    if (!window.paintBox()->isVisible()) {
        std::fprintf(stderr, "animationpace: the window was closed during the measurement\n");
        return 1;
    }
    return 0;
}
