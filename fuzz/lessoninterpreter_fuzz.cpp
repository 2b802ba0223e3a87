// The lesson interpreter on arbitrary scripts, run as the window runs it: the title list and
// the start lesson at creation, then Neuwert at creation and again after a size change of the
// drawing panel (an empty one included). Whatever the script, the only error is the list-index
// ScriptError, and every run of Neuwert, failed or not, stops the animation first, ends with
// the frame drawn and leaves Updating clear; a run that succeeds leaves the scene reset.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/lesson/lessoninterpreter.h"
#include "core/lesson/scripterror.h"
#include "core/scene/scene.h"
#include "fuzzcheck.h"
#include "fuzzlessonhost.h"

namespace {

using vs::fuzz::FuzzLessonHost;
using vs::fuzz::require;

// Scripts are a few dozen lines; longer input only slows the search down.
constexpr std::size_t MaxScriptBytes = 8192;

std::vector<std::string> scriptLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

void expectListIndexError(std::string_view message) {
    require(message.starts_with("Listenindex überschreitet das Maximum ("),
            "a script error is the list-index error");
}

// Points the pupil had placed, so that a reset has something to clear.
void placePoints(vs::Scene& scene) {
    scene.PointCount = 3;
    scene.Points[1] = {10, 20};
    scene.Points[2] = {-30, 40};
    scene.Points[3] = {50, -60};
    scene.Running = true;
}

void checkReset(const vs::Scene& scene) {
    require(scene.PointCount == 0, "a reset drops the points");
    require(!scene.Running, "a reset stops the animation");
    const std::int32_t origin = vs::originPx(scene);
    require(scene.Points[0] == (vs::PixelPoint{origin, origin}), "the origin handle is back");
    for (std::size_t slot = 1; slot < vs::PointSlots; ++slot) {
        require(scene.Points[slot] == vs::PixelPoint{}, "every other slot is empty");
    }
}

void runNeuwert(vs::LessonInterpreter& interpreter, vs::Scene& scene, FuzzLessonHost& host) {
    placePoints(scene);
    host.startRun();
    const int redrawsBefore = host.redraws;
    bool failed = false;
    try {
        interpreter.Neuwert();
    } catch (const vs::ScriptError& error) {
        expectListIndexError(error.what());
        failed = true;
    }
    require(host.firstCall == "stopAnimationControls", "Neuwert first stops the animation");
    require(host.lastCall == "redraw", "Neuwert ends with a frame, also after an error");
    require(host.redraws == redrawsBefore + 1, "Neuwert draws exactly one frame of its own");
    require(!scene.Updating, "Neuwert leaves Updating clear, also after an error");
    if (!failed) {
        checkReset(scene);
    }
}

// The same script through the whole engine, as the window runs it, with a few of the pupil's
// actions after it: nothing may fail but a script error waiting for the error box, and the
// engine stays consistent.
void runEngine(const std::vector<std::string>& lines, const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> script(lines.begin(), lines.end());
    vs::LessonEngine engine(script);
    const int width = size > 0 ? data[0] * 8 : 857;
    engine.FormCreate({width, 672});
    if (engine.changes().error) {
        expectListIndexError(engine.errorMessage());
    }
    engine.FormShow();
    engine.PB1MD(vs::MouseButton::Left, 400, 300);
    engine.trackBarScrolled("TB1", 25);
    engine.checkBoxClicked("CB7", true);
    engine.buttonClicked("D2");
    engine.Timer1Timer();
    engine.resizePanel({width + 1, 500});
    require(!engine.scene().Updating, "Updating is clear between events");
    require(engine.scene().PointCount >= 0 && engine.scene().PointCount <= vs::MaxPoints,
            "0 <= PointCount <= 8");
    require(engine.timerInterval() == 0, "a resize stops the animation");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxScriptBytes) {
        return 0;
    }
    vs::Scene scene;
    scene.Script = scriptLines(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzLessonHost host(scene);
    vs::LessonInterpreter interpreter(scene, host);

    scene.Updating = true;
    try {
        interpreter.listeerstellen();
        interpreter.selectStartLesson();
    } catch (const vs::ScriptError& error) {
        expectListIndexError(error.what());
    }
    require(host.calls == 0, "building the title list does not touch the window");
    runNeuwert(interpreter, scene, host);
    host.box = {0, 0};
    runNeuwert(interpreter, scene, host);
    runEngine(scene.Script, data, size);
    return 0;
}
