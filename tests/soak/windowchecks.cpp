/*
 * Checks the live window against the model and adds a line of text to the caller's list for each
 * difference. compareWindow() wraps that list in a Comparison, which goes first through the checks
 * of the engine's scene and then through those of the widgets. A failed check does not stop the
 * ones after it, so one call can report several differences. Some checks use no model value: they
 * state what has to hold between any two events.
 */
#include "windowchecks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <sstream>

#include "core/interaction/sliderlabel.h"
#include "shell/app/intervaltimer.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"
#include "soaktext.h"
#include "support/engineprobe.h"
#include "support/lessoncontrols.h"
#include "support/windowprobe.h"

namespace vs::soak {
namespace {

class Comparison {
public:
    explicit Comparison(std::vector<std::string>& out) : m_out(out) {}

    // T is deduced from both values, so they must have exactly the same type, and it needs == as
    // well as << for the message.
    template <typename T>
    void same(const char* what, const T& shown, const T& expected) {
        if (!(shown == expected)) {
            std::ostringstream line;
            line << what << " is " << shown << ", expected " << expected;
            m_out.push_back(line.str());
        }
    }
    void holds(const char* what, bool condition) {
        if (!condition) {
            m_out.emplace_back(what);
        }
    }

private:
    std::vector<std::string>& m_out;
};

std::string text(const PixelPoint& p) {
    return joined("(", std::to_string(p.x), ", ", std::to_string(p.y), ")");
}

void comparePoints(const LessonEngine& engine, const StoreModel& model, Comparison& check) {
    const Scene& scene = engine.scene();
    const std::int32_t xShift = engine.geometry().XShift;
    // Tested apart from the model: a count of 9 against an expected 3 gives two lines, one for the
    // range and one for the difference.
    check.holds("0 <= PointCount <= 8", scene.PointCount >= 0 && scene.PointCount <= MaxPoints);
    check.same("PointCount", scene.PointCount, model.count);
    for (std::size_t slot = 0; slot < PointSlots; ++slot) {
        // The texts are built only for a slot that differs.
        if (scene.Points[slot] != model.points[slot]) {
            const std::string what = joined("Points[", std::to_string(slot), "]");
            check.same(what.c_str(), text(scene.Points[slot]), text(model.points[slot]));
        }
    }
    check.same("Dragging", scene.Dragging, model.dragging);
    check.same("SelectedPoint", scene.SelectedPoint, model.selected);
    // A NaN equals nothing, itself included, so it fails here and in the comparison below.
    check.holds("Scale is a finite positive number", std::isfinite(scene.Scale) && scene.Scale > 0);
    check.same("Scale", scene.Scale, model.scale);
    check.same("XShift", xShift, model.xShift);
    // The remainder is 0 for negative multiples too: with a unit of 50, -100 passes, while 120
    // leaves 20 and fails.
    check.holds("XShift is a multiple of 50", xShift % UnitPx == 0);
    check.holds("Updating is clear between events", !scene.Updating);
}

void compareControls(TFInter& window, const StoreModel& model, Comparison& check) {
    const Scene& scene = test::sceneOf(window.engine());
    // Slider and scene are each held against the same model value, so the report tells which of
    // the two has drifted.
    check.same("TB1 position", window.control<TrackBar>("TB1")->value(), model.hShift);
    check.same("TB2 position", window.control<TrackBar>("TB2")->value(), model.vShift);
    check.same("HShift", scene.HShift, model.hShift);
    check.same("VShift", scene.VShift, model.vShift);
    check.same("L7", window.control<QLabel>("L7")->text().toStdString(), sliderLabel(model.hShift));
    check.same("L8", window.control<QLabel>("L8")->text().toStdString(), sliderLabel(model.vShift));
    check.same("Direction", scene.Direction, model.direction);
    check.same("Running", scene.Running, model.running);
    check.same("StepWidth", scene.StepWidth, model.stepWidth);
    // While running, the interval has to equal the value in Rx1 at this moment; when stopped it
    // has to be 0.
    check.same("Timer1 interval", WindowProbe::animationTimer(window).interval(),
               model.running ? window.control<SpinEdit>("Rx1")->value() : 0);
    // The literal is wrapped in std::string to match the type toStdString() returns, as same()
    // requires.
    check.same("D2", window.control<QPushButton>("D2")->text().toStdString(),
               std::string(model.running ? "Stopp" : "Simulation"));
    check.same("ShowGrid", scene.ShowGrid, model.showGrid);
    check.same("ShowMmPaper", scene.ShowMmPaper, model.showMmPaper);
    check.same("ShowAxes", scene.ShowAxes, model.showAxes);
    check.same("CB1", window.control<QCheckBox>("CB1")->isChecked(), model.cb1);
    check.same("CB2", window.control<QCheckBox>("CB2")->isChecked(), model.cb2);
    check.same("CB7", window.control<QCheckBox>("CB7")->isChecked(), model.cb7);
    // tablePart() waits for the panel to be built, since it may not exist yet when the first
    // comparison runs.
    check.same("table shown", test::tablePart<Panel>(window, "P18")->isVisible(), model.cb7);
    check.same("frame size", window.frameBitmap().size().width(),
               window.control<Panel>("P12")->width());
}

}  // namespace

void compareWindow(TFInter& window, const StoreModel& model, std::vector<std::string>& mismatches) {
    Comparison check(mismatches);
    comparePoints(window.engine(), model, check);
    compareControls(window, model, check);
}

}  // namespace vs::soak
