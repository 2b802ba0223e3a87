// The lesson's handlers: the pupil's actions on the paper, the sliders, the switches, the
// animation and the coordinate table.
#include <array>
#include <span>
#include <string>

#include "core/controls/sliderrows.h"
#include "core/engine/lessonengine.h"
#include "core/interaction/animation.h"
#include "core/interaction/sliderlabel.h"
#include "core/practice/practicesession.h"
#include "core/table/tablereadback.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

// The handler a control's event runs, found by the control's name, as the script's
// directives are.
using Handler = void (LessonEngine::*)();
struct NamedHandler {
    std::string_view control;
    Handler run;
};

Handler handlerOf(std::span<const NamedHandler> table, std::string_view control) {
    for (const NamedHandler& entry : table) {
        if (entry.control == control) {
            return entry.run;
        }
    }
    return nullptr;
}

}  // namespace

// --- the paper ---

void LessonEngine::PB1MD(MouseButton button, int x, int y) {
    if (isPractising()) {
        practicePress(button, x, y);
        return;
    }
    if (pressOnPaper(m_scene, geometry().XShift, button, x, y)) {
        Darstellung();
    }
}

void LessonEngine::PB1MM(int x, int y) {
    if (isPractising()) {
        practiceMove(x, y);
        return;
    }
    if (m_scene.Dragging) {
        if (moveOnPaper(m_scene, geometry().XShift, x, y)) {
            Darstellung();
        }
        return;
    }
    const CursorShape shape =
        isOverPoint(m_scene, geometry().XShift, x, y) ? CursorShape::Hand : CursorShape::Arrow;
    if (shape != m_cursor) {
        m_cursor = shape;
        m_cursorChanged = true;
    }
}

void LessonEngine::PB1MU(MouseButton /*button*/, int /*x*/, int /*y*/) {
    if (isPractising()) {
        m_practice->board.release();
        return;
    }
    releaseOnPaper(m_scene);
}

// --- sliders and their spin buttons ---

void LessonEngine::trackBarScrolled(std::string_view trackBar, int position) {
    m_controls.setPosition(trackBar, position);
    // The change event follows every scroll action, also one that left the position.
    sliderChanged(trackBar);
}

// One click of a spin button: its track bar one line step up on the upper half, one down on
// the lower half (a line step is one position, but for the sliders of practice).
void LessonEngine::spinButtonClicked(std::string_view spinButton, SpinHalf half) {
    const SliderRow* row = sliderRowOfSpin(spinButton);
    if (row == nullptr) {
        return;
    }
    const ControlState& bar = m_controls.state(row->trackBar);
    const int step = half == SpinHalf::Top ? bar.lineStep : -bar.lineStep;
    setSliderPosition(row->trackBar, bar.position + step);
}

void LessonEngine::sliderChanged(std::string_view trackBar) {
    static constexpr std::array<NamedHandler, 4> Sliders{{
        {"TB1", &LessonEngine::TB1C},
        {"TB2", &LessonEngine::TB2C},
        {"TB9", &LessonEngine::TB9C},
        {"TB10", &LessonEngine::TB10C},
    }};
    if (const Handler handler = handlerOf(Sliders, trackBar)) {
        (this->*handler)();
    } else {
        showPlainValue(trackBar);
    }
}

// Stores a slider's position in its shift; true when the shift changed and the value label
// and the frame must follow.
bool LessonEngine::takePosition(std::string_view trackBar, std::int32_t& shift) {
    const std::int32_t old = shift;
    shift = m_controls.state(trackBar).position;
    if (shift == old) {
        return false;
    }
    m_controls.setCaption(sliderRowOf(trackBar)->valueLabel, sliderLabel(shift));
    return true;
}

void LessonEngine::TB1C() {
    if (!m_scene.Updating && takePosition("TB1", m_scene.HShift)) {
        Darstellung();
    }
}

void LessonEngine::TB2C() {
    if (!m_scene.Updating && takePosition("TB2", m_scene.VShift)) {
        Darstellung();
    }
}

// The sliders of other lessons (TB3C, TB4C, TB6C, TB7C, TB8C) show their position as a plain
// number.
void LessonEngine::showPlainValue(std::string_view trackBar) {
    if (const SliderRow* row = sliderRowOf(trackBar)) {
        std::string text = std::to_string(m_controls.state(trackBar).position);
        text += row->valueSuffix;
        m_controls.setCaption(row->valueLabel, text);
    }
}

// --- buttons, switches and lists ---

void LessonEngine::buttonClicked(std::string_view button) {
    static constexpr std::array<NamedHandler, 11> Buttons{{
        {"S10", &LessonEngine::S4C},
        {"S16", &LessonEngine::miC},
        {"S14", &LessonEngine::ksclick},
        {"D2", &LessonEngine::S2C},
        {"D3", &LessonEngine::D3Click},
        {"D1", &LessonEngine::Darstellung},  // B1C
        // practice
        {"D4", &LessonEngine::D4Click},
        {"D5", &LessonEngine::D5Click},
        {"D6", &LessonEngine::D6Click},
        {"D7", &LessonEngine::D7Click},
        {"D8", &LessonEngine::D8Click},
    }};
    if (const Handler handler = handlerOf(Buttons, button)) {
        (this->*handler)();
    }
}

void LessonEngine::S4C() {
    m_scene.ShowGrid = !m_scene.ShowGrid;
    if (m_scene.ShowGrid) {
        m_scene.ShowMmPaper = false;
    }
    Darstellung();
}

void LessonEngine::miC() {
    m_scene.ShowMmPaper = !m_scene.ShowMmPaper;
    if (m_scene.ShowMmPaper) {
        m_scene.ShowGrid = false;
    }
    Darstellung();
}

void LessonEngine::ksclick() {
    m_scene.ShowAxes = !m_scene.ShowAxes;
    Darstellung();
}

void LessonEngine::checkBoxClicked(std::string_view control, bool checked) {
    setChecked(control, checked);
}

// The click handlers of check boxes and radio buttons, run when their state changed.
void LessonEngine::checkedChanged(std::string_view control) {
    static constexpr std::array<NamedHandler, 7> CheckBoxes{{
        {"CB1", &LessonEngine::Darstellung},  // CB1Click; CB2 to CB6 redraw
        {"CB2", &LessonEngine::Darstellung},
        {"CB3", &LessonEngine::Darstellung},
        {"CB4", &LessonEngine::Darstellung},
        {"CB5", &LessonEngine::Darstellung},
        {"CB6", &LessonEngine::Darstellung},
        {"CB7", &LessonEngine::CB7Click},
    }};
    if (const Handler handler = handlerOf(CheckBoxes, control)) {
        (this->*handler)();
    } else if (m_controls.state(control).checked) {
        Darstellung();  // r1Click, for the radio button selected
    }
}

// Shows or hides the table below the drawing. The drawing panel keeps its size, so the scene
// is not reset; the paint box changes its height and is drawn anew.
void LessonEngine::CB7Click() {
    m_controls.setVisible("P18", m_controls.state("CB7").checked);
    Darstellung();
}

void LessonEngine::editChanged(std::string_view edit, std::string_view text) {
    static constexpr std::array<NamedHandler, 2> Edits{{
        {"E1", &LessonEngine::Darstellung},  // E1Change
        {"E2", &LessonEngine::Darstellung},
    }};
    const Handler handler = handlerOf(Edits, edit);
    if (m_controls.setCaption(edit, text) && handler != nullptr) {
        (this->*handler)();
    }
}

void LessonEngine::itemChosen(std::string_view list, int index) {
    if (m_controls.setItemIndex(list, index)) {
        Darstellung();
    }
}

// --- the animation ---

void LessonEngine::S2C() {
    m_scene.Running = !m_scene.Running;
    if (m_scene.Running) {
        setTimerInterval(m_controls.state("Rx1").position);
        m_controls.setCaption("D2", text(TextId::CaptionStop));
    } else {
        setTimerInterval(0);
        restoreCaption("D2");
    }
}

void LessonEngine::timerFired(std::int64_t nowUs) {
    if (m_timerInterval == 0) {
        return;  // a tick that was on its way when the timer stopped
    }
    for (int steps = m_pace.stepsDue(nowUs); steps > 0; --steps) {
        Timer1Timer();
    }
}

void LessonEngine::Timer1Timer() {
    if (isPractising()) {
        return;  // the animation waits for the lesson
    }
    ++m_stepsTaken;
    const std::string_view bar = m_controls.state("CB1").checked ? "TB2" : "TB1";
    const ControlState& s = m_controls.state(bar);
    const SliderRange range{s.position, s.minimum, s.maximum};
    setSliderPosition(bar, animationStep(range, m_scene.StepWidth, m_scene.Direction));
}

void LessonEngine::spinEditChanged(std::string_view spinEdit, int value) {
    static constexpr std::array<NamedHandler, 2> SpinEdits{{
        {"Rx1", &LessonEngine::Rx1C},
        {"rx2", &LessonEngine::Rx2C},
    }};
    const Handler handler = handlerOf(SpinEdits, spinEdit);
    if (m_controls.setPosition(spinEdit, value) && handler != nullptr) {
        (this->*handler)();
    }
}

void LessonEngine::Rx1C() {
    if (m_timerInterval != 0) {
        setTimerInterval(m_controls.state("Rx1").position);
    }
}

void LessonEngine::Rx2C() {
    m_scene.StepWidth = m_controls.state("rx2").position;
}

// --- the coordinate table ---

// Any cell takes the typing, as the grid shows it; the next click puts back what is no
// coordinate of the pupil's.
void LessonEngine::cellEdited(int column, int row, std::string_view text) {
    m_table.setCell(column, row, text);
}

// The typed coordinates of the eight points become the points; the new frame shows them and
// its refresh normalises the table. In practice the typed points show on the paper.
void LessonEngine::B3Click() {
    if (isPractising()) {
        readTypedAnswer();
        return;
    }
    readBackTable(m_scene, m_table.typedCoordinates());
    Darstellung();
}

// "Tabelle kopieren": the table as shown, for pasting into a spreadsheet or a worksheet.
void LessonEngine::D3Click() {
    m_clipboard = m_table.copyText();
    m_clipboardChanged = true;
}

}  // namespace vs
