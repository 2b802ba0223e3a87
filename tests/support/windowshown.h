#pragma once

#include <QCoreApplication>

#include "shell/app/screenpacer.h"
#include "shell/app/tfinter.h"
#include "support/waituntil.h"

namespace vs::test {

// Waits until the lesson window has taken and shown everything: the engine has the drawing
// panel's size (a maximize or a restore has reset the scene), no event is waiting and no
// repaint is held back for the screen's refresh. True when that came within the time.
inline bool waitUntilShown(TFInter& window, int timeoutMs = 5000) {
    const ScreenPacer* pacer = window.findChild<ScreenPacer*>();
    return waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents();
            const QWidget* panel = window.control("P12");
            const bool panelTaken =
                panel == nullptr ||
                window.engine().panelSize() == BoxSize{panel->width(), panel->height()};
            return panelTaken && (pacer == nullptr || !pacer->isHolding());
        },
        timeoutMs);
}

}  // namespace vs::test
