#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace vs {

// X11 only; elsewhere these do nothing and report nothing.

// Whether the program shows its windows on an X server.
bool onX11();

// What the window asks the window manager for before it is mapped: a window that can be moved,
// maximized and closed, with border, title, menu and maximize button, but no minimize button
// and, unless `resizable`, no resizing. Some window managers (openbox) refuse maximize to a
// window that may not be resized; such a window asks again with resizing allowed.
void requestMaximizableWindow(QWidget* window, bool resizable);

// Whether the window manager lets the window be maximized, as its list of allowed actions
// says; nothing while it has published none.
std::optional<bool> x11MaximizeAllowed(const QWidget* window);

// Whether an xcb event, as a native event filter receives it, tells that the window manager
// has published the window's allowed actions anew.
bool isAllowedActionsChange(const void* xcbEvent, const QWidget* window);

// The size the X server gives the window's client area, in logical pixels.
std::optional<QSize> x11ClientSize(const QWidget* window);

// Asks the X server directly for a client size, also when Qt believes the window has it.
void x11RequestClientSize(const QWidget* window, QSize size);

}  // namespace vs
