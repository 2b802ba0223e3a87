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

void expectListIndexError(const vs::ScriptError& error) {
    const std::string_view message = error.what();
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
        expectListIndexError(error);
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
        expectListIndexError(error);
    }
    require(host.calls == 0, "building the title list does not touch the window");
    runNeuwert(interpreter, scene, host);
    host.box = {0, 0};
    runNeuwert(interpreter, scene, host);
    return 0;
}
