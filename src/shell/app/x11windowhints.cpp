/*
 * Speaks to the X server over Qt's own xcb connection: it asks the window manager for certain
 * window functions, reads back whether maximizing is granted, and reads or sets the client size.
 * The window functions start from x11Connection() and give up without it, so callers need no
 * platform check. Those that query or resize also require WA_WState_Created, because winId() would
 * otherwise create the native window as a side effect. Queries block for a round trip to the
 * server, while requests without a reply are flushed at once.
 */
#include "shell/app/x11windowhints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

namespace vs {
namespace {

// Null before the application object exists and on any platform other than X11. The connection
// belongs to Qt, so callers must not disconnect it.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

// Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE here means that the request itself failed. The reply is allocated by xcb and has
// to be released with free().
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
constexpr std::uint32_t FunctionResize = 1U << 1U;
constexpr std::uint32_t FunctionMove = 1U << 2U;
constexpr std::uint32_t FunctionMaximize = 1U << 4U;
constexpr std::uint32_t FunctionClose = 1U << 5U;
constexpr std::uint32_t DecorBorder = 1U << 1U;
constexpr std::uint32_t DecorTitle = 1U << 3U;
constexpr std::uint32_t DecorMenu = 1U << 4U;
constexpr std::uint32_t DecorMaximize = 1U << 6U;

// Asked for once: the program has one connection to the X server.
xcb_atom_t allowedActionsAtom(xcb_connection_t* connection) {
    // isAllowedActionsChange() compares against this while filtering events, where a round trip
    // per property change would be costly.
    static const xcb_atom_t atom = internAtom(connection, "_NET_WM_ALLOWED_ACTIONS");
    return atom;
}

}  // namespace

bool onX11() {
    return x11Connection() != nullptr;
}

void requestMaximizableWindow(QWidget* window, bool resizable) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window == nullptr) {
        return;
    }
    const xcb_atom_t hints = internAtom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    // Without resizing this is 4 | 16 | 32 = 52, with it 54. Minimize is left out in both cases.
    const std::uint32_t functions =
        FunctionMove | FunctionMaximize | FunctionClose | (resizable ? FunctionResize : 0U);
    // The first word says which of the others count: 1 | 2 = 3 makes both the functions and the
    // decorations valid. The last two stay zero because their flags are not set.
    const std::array<std::uint32_t, 5> value = {
        HintsFunctions | HintsDecorations, functions,
        DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    // Replacing the whole property lets a later call with another `resizable` override the earlier
    // one. Here winId() may create the native window, so the hints can be in place before it is
    // mapped.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    // No reply is awaited, so without the flush the request could linger in xcb's output buffer.
    xcb_flush(connection);
}

std::optional<bool> x11MaximizeAllowed(const QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window == nullptr ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    // Offset and length count 32-bit units, so at most 64 atoms are fetched.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                         allowedActionsAtom(connection), XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    // Stays empty when the property is missing, as the reply then has no atom type; callers can
    // tell "not published yet" from "refused".
    std::optional<bool> allowed;
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length comes in bytes: 40 bytes are 10 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        const xcb_atom_t horizontal = internAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ");
        const xcb_atom_t vertical = internAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT");
        // The span looks into the reply's memory, so the search has to finish before the reply is
        // freed.
        const std::span<const xcb_atom_t> granted(actions, static_cast<std::size_t>(count));
        allowed = std::find(granted.begin(), granted.end(), horizontal) != granted.end() &&
                  std::find(granted.begin(), granted.end(), vertical) != granted.end();
    }
    std::free(reply);
    return allowed;
}

// The top bit of the response type marks an event sent by another client, so it is masked off: 28
// and 156 both count as a property change. Only after that check may the event be read as a
// property notification.
bool isAllowedActionsChange(const void* xcbEvent, const QWidget* window) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    if (event == nullptr || window == nullptr ||
        (event->response_type & 0x7FU) != XCB_PROPERTY_NOTIFY ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    xcb_connection_t* connection = x11Connection();
    const auto* change = static_cast<const xcb_property_notify_event_t*>(xcbEvent);
    return connection != nullptr && change->window == static_cast<xcb_window_t>(window->winId()) &&
           change->atom == allowedActionsAtom(connection);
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
    // The server counts device pixels: at a ratio of 1.5, a width of 1001 becomes 667.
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
    // Reverses the conversion in x11ClientSize(): 667 at a ratio of 1.5 gives 1000.5, rounded to
    // 1001. The values must follow the order of the mask bits, width before height.
    const std::array<std::uint32_t, 2> values = {
        static_cast<std::uint32_t>(std::lround(size.width() * ratio)),
        static_cast<std::uint32_t>(std::lround(size.height() * ratio))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values.data());
    xcb_flush(connection);
}

}  // namespace vs
