#pragma once

#include <QString>

namespace vs {

// The reverse-DNS id that names the program's desktop entry (<id>.desktop), its icon and its
// AppStream metainfo.
QString applicationId();

// How the desktop knows the program, set once before the first window: its display name, the
// name the X11 window class carries (the desktop entry's StartupWMClass), the desktop entry
// that the windows belong to (Wayland's app id) and the window icon.
void setUpApplicationIdentity();

}  // namespace vs
