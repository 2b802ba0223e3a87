#include "shell/app/x11windowhints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vs {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The fields of the Motif window-manager hints.
constexpr std::uint32_t HintsFunctions = 1U << 0U;
constexpr std::uint32_t HintsDecorations = 1U << 1U;
constexpr std::uint32_t FunctionMove = 1U << 2U;
constexpr std::uint32_t FunctionMaximize = 1U << 4U;
constexpr std::uint32_t FunctionClose = 1U << 5U;
constexpr std::uint32_t DecorBorder = 1U << 1U;
constexpr std::uint32_t DecorTitle = 1U << 3U;
constexpr std::uint32_t DecorMenu = 1U << 4U;
constexpr std::uint32_t DecorMaximize = 1U << 6U;

}  // namespace

void requestMaximizableFixedWindow(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window == nullptr) {
        return;
    }
    const xcb_atom_t hints = internAtom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> value = {
        HintsFunctions | HintsDecorations, FunctionMove | FunctionMaximize | FunctionClose,
        DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

std::optional<QSize> x11ClientSize(const QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window == nullptr ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    const xcb_get_geometry_cookie_t cookie =
        xcb_get_geometry(connection, static_cast<xcb_drawable_t>(window->winId()));
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const qreal ratio = window->devicePixelRatioF();
    const QSize size(static_cast<int>(std::lround(reply->width / ratio)),
                     static_cast<int>(std::lround(reply->height / ratio)));
    std::free(reply);
    return size;
}

void x11RequestClientSize(const QWidget* window, QSize size) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window == nullptr ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const qreal ratio = window->devicePixelRatioF();
    const std::array<std::uint32_t, 2> values = {
        static_cast<std::uint32_t>(std::lround(size.width() * ratio)),
        static_cast<std::uint32_t>(std::lround(size.height() * ratio))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values.data());
    xcb_flush(connection);
}

}  // namespace vs
