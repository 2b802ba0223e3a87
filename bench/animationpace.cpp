// Measures the pace of "Simulation" in the real window: steps per second with the shortest
// delay (1 ms) and step width 1, first with the coordinate table hidden, then with it shown,
// on the platform Qt is started with (xcb under Xvfb for a real window, or offscreen). The
// figure is the one the frame benchmarks use: eight points clicked with the mouse, arrows,
// millimetre paper and axes. A measurement, not a test: it prints the figures and asserts
// nothing.
//
//   animationpace [SECONDS]    (default 3 for each of the two runs)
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
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"

namespace {

struct Pace {
    int steps = 0;
    int ticks = 0;
    double seconds = 0;
};

// Runs "Simulation" for `seconds` and counts the slider's steps and the timer's ticks.
Pace run(vs::TFInter& window, double seconds) {
    Pace pace;
    const QMetaObject::Connection stepped = QObject::connect(
        window.control<TrackBar>("TB1"), &vs::TrackBar::changed, [&pace] { ++pace.steps; });
    const QMetaObject::Connection ticked =
        QObject::connect(window.Timer1(), &vs::IntervalTimer::timeout, [&pace] { ++pace.ticks; });
    QElapsedTimer clock;
    QTest::mouseClick(window.control<QPushButton>("D2"), Qt::LeftButton);  // "Simulation"
    clock.start();
    // A local loop: QApplication::quit() would close the window.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    pace.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QTest::mouseClick(window.control<QPushButton>("D2"), Qt::LeftButton);  // "Stopp"
    QObject::disconnect(stepped);
    QObject::disconnect(ticked);
    return pace;
}

void print(const char* table, const vs::TFInter& window, const Pace& pace) {
    std::printf(
        "animation pace, %s, platform %s, delay %d ms, step width %d: %d steps and %d ticks "
        "in %.2f s = %.0f steps/s\n",
        table, qPrintable(QGuiApplication::platformName()),
        window.control<SpinEdit>("Rx1")->Value(), window.control<SpinEdit>("rx2")->Value(),
        pace.steps, pace.ticks, pace.seconds, pace.steps / pace.seconds);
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
    window.engine().sceneForTests().ShowGrid = false;
    window.engine().sceneForTests().ShowMmPaper = true;
    window.engine().sceneForTests().ShowAxes = true;
    // Eight points on an octagon around the middle of the paper.
    const QPoint centre(window.control<PaintBox>("PaintBox1")->width() / 2,
                        window.control<PaintBox>("PaintBox1")->height() / 2 - 60);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * 3.14159265358979 / 4;
        const QPoint offset(static_cast<int>(std::lround(150 * std::cos(angle))),
                            static_cast<int>(std::lround(-150 * std::sin(angle))));
        QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {},
                          centre + offset);
    }
    QTest::qWait(200);

    window.control<QCheckBox>("CB7")->setChecked(false);
    QTest::qWait(100);
    const Pace hidden = run(window, seconds);
    window.control<QCheckBox>("CB7")->setChecked(true);
    QTest::qWait(100);
    const Pace shown = run(window, seconds);
    if (!window.control<PaintBox>("PaintBox1")->isVisible()) {
        std::fprintf(stderr, "animationpace: the window was closed during the measurement\n");
        return 1;
    }

    print("table hidden", window, hidden);
    print("table shown ", window, shown);
    return 0;
}
