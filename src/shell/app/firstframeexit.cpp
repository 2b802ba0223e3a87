#include "shell/app/firstframeexit.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vs {
namespace {

// Waits until the window system has handled every request sent so far. On X11 that is one
// round trip; QGuiApplication::sync would also run the events and timers that wait, which
// belong to the time after the first frame.
void waitForWindowSystem() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return;
    }
    QGuiApplication::sync();
}

[[noreturn]] void exitNow() {
    waitForWindowSystem();
    std::fflush(nullptr);
    std::_Exit(0);
}

// What follows the first frame at once: zero timers and posted work, all done well within this.
constexpr int SettlingMilliseconds = 200;

}  // namespace

void exitOnceShownIfAsked() {
    static bool asked = qEnvironmentVariableIsSet("VS_EXIT_AFTER_FIRST_FRAME");
    if (!asked || qGuiApp == nullptr) {
        return;
    }
    asked = false;
    if (qEnvironmentVariable("VS_EXIT_AFTER_FIRST_FRAME") == QLatin1String("settled")) {
        QTimer::singleShot(SettlingMilliseconds, qGuiApp, [] { exitNow(); });
        return;
    }
    QMetaObject::invokeMethod(
        qGuiApp, [] { exitNow(); }, Qt::QueuedConnection);
}

}  // namespace vs
