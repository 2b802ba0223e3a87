#pragma once

#include <QTest>
#include <QWidget>

namespace vs::test {

// Shows a top-level window and makes it the active one, as it is when a pupil starts to work
// in it; true once it is exposed and active.
[[nodiscard]] inline bool showActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace vs::test
