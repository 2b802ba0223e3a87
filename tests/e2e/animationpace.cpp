// Measures the pace of "Simulation" in the real window: steps per second with the shortest
// delay (1 ms) and step width 1, on the platform Qt is started with (xcb under Xvfb, or
// offscreen). A measurement, not a test: it prints the figure and asserts nothing.
//
//   animationpace [SECONDS]    (default 3)
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/app/intervaltimer.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::clamp(std::atof(argv[1]), 0.5, 60.0) : 3.0;

    vs::TFInter window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "animationpace: the window was not shown\n");
        return 1;
    }
    // A typical figure: four points with their images, arrows, millimetre paper and axes.
    for (const QPoint p :
         {QPoint(300, 200), QPoint(500, 180), QPoint(560, 400), QPoint(320, 420)}) {
        QTest::mouseClick(window.PaintBox1, Qt::LeftButton, {}, p);
    }
    QTest::qWait(200);

    // What one frame costs: drawn alone, and drawn and shown.
    constexpr int Frames = 200;
    QElapsedTimer frameClock;
    frameClock.start();
    for (int i = 0; i < Frames; ++i) {
        window.Darstellung();
    }
    const double drawMs = static_cast<double>(frameClock.nsecsElapsed()) / 1e6 / Frames;
    frameClock.restart();
    for (int i = 0; i < Frames; ++i) {
        window.Darstellung();
        QCoreApplication::processEvents();
    }
    const double showMs = static_cast<double>(frameClock.nsecsElapsed()) / 1e6 / Frames;

    int steps = 0;
    QObject::connect(window.TB1, &vs::TrackBar::changed, [&steps] { ++steps; });
    int ticks = 0;
    QObject::connect(window.Timer1, &vs::IntervalTimer::timeout, [&ticks] { ++ticks; });

    QElapsedTimer clock;
    QTest::mouseClick(window.D2, Qt::LeftButton);  // "Simulation", delay 1 ms, step width 1
    clock.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QApplication::quit);
    QApplication::exec();
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    QTest::mouseClick(window.D2, Qt::LeftButton);

    std::printf("platform %s: a frame takes %.2f ms to draw, %.2f ms to draw and show\n",
                qPrintable(QGuiApplication::platformName()), drawMs, showMs);
    std::printf("delay %d ms, step width %d: %d steps and %d ticks in %.2f s = %.0f steps/s\n",
                window.Rx1->Value(), window.rx2->Value(), steps, ticks, elapsed, steps / elapsed);
    return 0;
}
