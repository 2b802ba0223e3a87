// The core's rules of the controls for the page: the keys of track bars, spin buttons and the
// grid, the grid's presses, the keys of practice, the spin button's repeat and a slider's
// reading. The page maps its
// events onto these and does what they answer; nothing here decides anything of its own.
#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "core/frontend/gridinput.h"
#include "core/frontend/practicekeys.h"
#include "core/frontend/slidervalue.h"
#include "core/frontend/spinkeys.h"
#include "core/frontend/spinrepeat.h"
#include "core/frontend/trackbarkeys.h"
#include "core/frontend/windowparts.h"

namespace {

using emscripten::val;

// The position a key asks of a track bar, or null.
val trackBarKey(const vs::KeyPress& key, int position, int minimum, int maximum, int pageSize,
                int lineStep) {
    // The braces fill the range by position, and all four values are ints, so a swapped pair would
    // still compile. Keep the order minimum, maximum, page size, line step.
    const std::optional<int> target =
        vs::trackBarKey(key, position, {minimum, maximum, pageSize, lineStep});
    // Position 0 is a real target and comes out as the number 0, which JavaScript treats as false.
    // The page has to compare with null instead of testing for truth.
    return target.has_value() ? val(*target) : val::null();
}

// The half of a spin button a key clicks, or null.
val spinKey(const vs::KeyPress& key) {
    const std::optional<vs::SpinHalf> half = vs::spinKey(key);
    // The half crosses as an embind enum value, so SpinHalf has to be registered with the module
    // by the time a key is answered.
    return half.has_value() ? val(*half) : val::null();
}

// embind converts the page's string into a std::string that lives for the length of this call.
vs::SliderReading readSlider(const std::string& trackBar, int position, int minimum, int maximum) {
    return vs::readSlider(trackBar, position, minimum, maximum);
}

}  // namespace

// The block runs while the module starts up. The quoted names are what scripts see: renaming a C++
// member leaves the page alone, but changing a string breaks the scripts that use it.
EMSCRIPTEN_BINDINGS(verschiebung_contract) {
    using emscripten::function;
    using emscripten::value_object;

    // An enumerator added to the core needs a line here too; without one the page has no name for
    // it.
    emscripten::enum_<vs::Key>("Key")
        .value("Other", vs::Key::Other)
        .value("Left", vs::Key::Left)
        .value("Right", vs::Key::Right)
        .value("Up", vs::Key::Up)
        .value("Down", vs::Key::Down)
        .value("PageUp", vs::Key::PageUp)
        .value("PageDown", vs::Key::PageDown)
        .value("Home", vs::Key::Home)
        .value("End", vs::Key::End)
        .value("Tab", vs::Key::Tab)
        .value("Enter", vs::Key::Enter)
        .value("Escape", vs::Key::Escape)
        .value("F2", vs::Key::F2)
        .value("Plus", vs::Key::Plus)
        .value("Minus", vs::Key::Minus)
        .value("U", vs::Key::U);
    // The page passes a plain object, which embind copies field by field. A missing field throws a
    // TypeError, so a script has to set all six, the modifiers that are not pressed included.
    value_object<vs::KeyPress>("KeyPress")
        .field("key", &vs::KeyPress::key)
        .field("shift", &vs::KeyPress::shift)
        .field("control", &vs::KeyPress::control)
        .field("alt", &vs::KeyPress::alt)
        .field("meta", &vs::KeyPress::meta)
        .field("printable", &vs::KeyPress::printable);

    // The local wrappers are bound here, not the core functions of the same names, because those
    // answer with an optional that the wrappers turn into a value or null.
    function("trackBarKey", &trackBarKey);
    function("spinKey", &spinKey);

    // Scripts compare an answer with the registered value, as in step.action ===
    // Module.GridAction.Move, not with a number or a string.
    emscripten::enum_<vs::GridAction>("GridAction")
        .value("Pass", vs::GridAction::Pass)
        .value("Ignore", vs::GridAction::Ignore)
        .value("Move", vs::GridAction::Move)
        .value("Open", vs::GridAction::Open)
        .value("OpenTyping", vs::GridAction::OpenTyping)
        .value("Commit", vs::GridAction::Commit)
        .value("Cancel", vs::GridAction::Cancel)
        .value("Leave", vs::GridAction::Leave);
    emscripten::enum_<vs::GridTab>("GridTab")
        .value("WalksCells", vs::GridTab::WalksCells)
        .value("LeavesOutsideEditor", vs::GridTab::LeavesOutsideEditor);
    value_object<vs::GridCell>("GridCell")
        .field("column", &vs::GridCell::column)
        .field("row", &vs::GridCell::row);
    value_object<vs::GridShape>("GridShape")
        .field("columns", &vs::GridShape::columns)
        .field("rows", &vs::GridShape::rows);
    // A step reaches the page as a plain copy, so changing its fields in a script has no effect on
    // the core.
    value_object<vs::GridStep>("GridStep")
        .field("action", &vs::GridStep::action)
        .field("to", &vs::GridStep::to)
        .field("click", &vs::GridStep::click)
        .field("openAfterClick", &vs::GridStep::openAfterClick)
        .field("forward", &vs::GridStep::forward);
    // Bound straight from the core, with argument and result types taken from the signature. Each
    // struct or enum in it needs a registration, looked up by type and not by its place in this
    // block; a type without one shows up as an error at run time, not when compiling.
    function("gridKey", &vs::gridKey);
    function("gridPress", &vs::gridPress);

    emscripten::enum_<vs::PracticeKeyAction>("PracticeKeyAction")
        .value("Pass", vs::PracticeKeyAction::Pass)
        .value("Toggle", vs::PracticeKeyAction::Toggle)
        .value("Leave", vs::PracticeKeyAction::Leave)
        .value("PlacePoint", vs::PracticeKeyAction::PlacePoint)
        .value("MovePoint", vs::PracticeKeyAction::MovePoint)
        .value("SelectPoint", vs::PracticeKeyAction::SelectPoint);
    value_object<vs::PracticeKeyStep>("PracticeKeyStep")
        .field("action", &vs::PracticeKeyStep::action)
        .field("across", &vs::PracticeKeyStep::across)
        .field("up", &vs::PracticeKeyStep::up)
        .field("forward", &vs::PracticeKeyStep::forward);
    function("windowKey", &vs::windowKey);
    function("unusedKey", &vs::unusedKey);
    function("paperKey", &vs::paperKey);

    value_object<vs::SpinRepeat::Step>("SpinRepeatStep")
        .field("click", &vs::SpinRepeat::Step::click)
        .field("nextDelayMs", &vs::SpinRepeat::Step::nextDelayMs);
    // Bound as a class, not a value object, so that the page holds on to one C++ object across
    // press, fire and release. A script that creates one owns it and has to call delete() on it,
    // or its memory stays taken.
    emscripten::class_<vs::SpinRepeat>("SpinRepeat")
        .constructor<>()
        .function("press", &vs::SpinRepeat::press)
        .function("fire", &vs::SpinRepeat::fire)
        .function("release", &vs::SpinRepeat::release)
        .function("isHeld", &vs::SpinRepeat::isHeld);

    value_object<vs::WindowParts>("WindowParts")
        .field("root", &vs::WindowParts::root)
        .field("drawingPanel", &vs::WindowParts::drawingPanel)
        .field("paintBox", &vs::WindowParts::paintBox)
        .field("titleStrip", &vs::WindowParts::titleStrip)
        .field("controlColumn", &vs::WindowParts::controlColumn)
        .field("aheadPanel", &vs::WindowParts::aheadPanel)
        .field("firstFocus", &vs::WindowParts::firstFocus);
    function("windowParts", &vs::windowParts);

    value_object<vs::SliderReading>("SliderReading")
        .field("value", &vs::SliderReading::value)
        .field("minimum", &vs::SliderReading::minimum)
        .field("maximum", &vs::SliderReading::maximum)
        .field("step", &vs::SliderReading::step)
        .field("text", &vs::SliderReading::text);
    // The wrapper's result is returned by value, so the page gets a fresh object for each reading
    // and has to ask again after the position changes.
    function("readSlider", &readSlider);
}
