#pragma once

#include <QSize>
#include <optional>

class QWidget;

namespace vs {

// X11 only; elsewhere these do nothing and report nothing.

// Asks the window manager, before the window is mapped, for a window that can be moved,
// maximized and closed, with border, title, menu and maximize button, but no resize handles
// and no minimize button.
void requestMaximizableFixedWindow(QWidget* window);

// The size the X server gives the window's client area, in logical pixels.
std::optional<QSize> x11ClientSize(const QWidget* window);

// Asks the X server directly for a client size, also when Qt believes the window has it.
void x11RequestClientSize(const QWidget* window, QSize size);

}  // namespace vs
