// Asks an X window to close, as a window manager's close button does: a WM_PROTOCOLS client
// message carrying WM_DELETE_WINDOW, sent to the window. Without a window manager (Xvfb) this
// is the one way to close a program's window the way a user closes it.
//
//   closewindow WINDOW_ID        (decimal, as xdotool prints it)
//
// Exits with 0 once the X server has taken the message, 1 if it refused it (no such window),
// 2 on bad arguments or without a display.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: closewindow WINDOW_ID\n");
        return 2;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long window = std::strtoul(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || errno != 0 || window == 0 || window > 0xFFFFFFFFUL) {
        std::fprintf(stderr, "closewindow: not a window id: %s\n", argv[1]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "closewindow: no X display\n");
        xcb_disconnect(connection);
        return 2;
    }
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Confirmed before the connection closes: the X server may drop the requests of a client
    // that has hung up before it got round to them, and the close message with them.
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    xcb_disconnect(connection);
    if (error != nullptr) {
        std::fprintf(stderr, "closewindow: the X server refused the message (error %d)\n",
                     error->error_code);
        std::free(error);
        return 1;
    }
    return 0;
}
