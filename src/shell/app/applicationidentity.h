#pragma once

#include <QString>

namespace vs {

// The reverse-DNS id that names the program's desktop entry (<id>.desktop), its icon and its
// AppStream metainfo.
QString applicationId();

// How the desktop knows the program, set once before the first window: its display name, the
// name the X11 window class carries (the desktop entry's StartupWMClass) and the desktop entry
// that the windows belong to (Wayland's app id).
void setUpApplicationIdentity();

// The windows' icon, the star in seven sizes, unless the application has one already. Drawing
// them and handing them to the window system takes several milliseconds, so the lesson window
// sets it right after its first frame.
void setUpApplicationIcon();

}  // namespace vs
