#include "core/frontend/windowparts.h"

#include "core/controls/controlmodel.h"

namespace vs {

const WindowParts& windowParts() {
    static const WindowParts parts = [] {
        const ControlModel model;
        WindowParts found;
        found.root = model.indexOf("P5");
        found.drawingPanel = model.indexOf("P12");
        found.paintBox = model.indexOf("PaintBox1");
        found.titleStrip = model.indexOf("P14");
        found.controlColumn = model.indexOf("P17");
        found.practiceColumn = model.indexOf("P33");
        found.practiceButton = model.indexOf("D4");
        // The coordinate table: "Tabelle anzeigen" shows it at once.
        found.aheadPanel = model.indexOf("P18");
        // The pupil starts at the horizontal slider.
        found.firstFocus = model.indexOf("TB1");
        return found;
    }();
    return parts;
}

}  // namespace vs
