#include "shell/worksheet/currentpicture.h"

#include <QCheckBox>

#include "core/scene/framecomposer.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
#include "shell/worksheet/worksheetactions.h"

namespace vs {

WorksheetPicture currentPicture(TFInter& window) {
    FrameInputs inputs;
    inputs.W = window.P12->width();
    inputs.H = window.P12->height();
    inputs.PW = window.PaintBox1->width();
    inputs.PH = window.PaintBox1->height();
    inputs.arrows = window.CB2->isChecked();
    return {QSize(inputs.PW, inputs.PH), [scene = window.scene(), inputs](Canvas& canvas) {
                // The frame composer writes the frame's shift into the scene: into a copy.
                Scene copy = scene;
                Darstellungx(canvas, copy, inputs, nullptr);
            }};
}

WorksheetActions* setUpWorksheets(TFInter& window) {
    return new WorksheetActions(&window, [&window] { return currentPicture(window); });
}

}  // namespace vs
