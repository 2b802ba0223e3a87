/*
 * Turns the directive lines of a lesson script into settings of the window's controls and the
 * scene's switches. The interpreter looks each line up with findDirective and calls run on the row
 * it gets back, passing that row along so that one handler can serve several rows with different
 * controls. A handler takes its arguments from the same reader the interpreter goes on with, so it
 * must read exactly the lines the script supplies. One too few leaves an argument to be tested as
 * a directive name; one too many swallows the next directive.
 */
#include "core/lesson/directive.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/controls/sliderrows.h"
#include "core/lesson/lessonhost.h"
#include "core/lesson/scriptreader.h"
#include "core/lesson/sliderpositions.h"
#include "core/scene/scene.h"
#include "core/table/tableplaces.h"

namespace vs {

namespace {

using Context = DirectiveContext;

constexpr std::array<std::string_view, 5> RadioButtons{"r1", "R2", "R3", "R4", "R5"};
constexpr int RadioGroupHeight = 90;
constexpr int ButtonRightEdge = 163;  // "#11" keeps D1's right edge here

// Products and differences of script numbers wrap around in 32 bits instead of overflowing.
std::int32_t wrap(std::int64_t value) {
    // C++20 defines this narrowing as modulo 2^32. Callers widen an operand to 64 bits first: 48 *
    // 100000000 is 4800000000, which becomes 505032704.
    return static_cast<std::int32_t>(value);
}

// Slider arguments: maximum, minimum, tick frequency, position, caption. The minimum goes to
// 0 first so that the new maximum is accepted whatever the old range was.
void runSlider(Context& c, std::string_view trackBar) {
    // A track bar without a row still has its five argument lines read, so the script stays in
    // step.
    const SliderRow* found = sliderRowOf(trackBar);
    const SliderRow row = found != nullptr ? *found : SliderRow{trackBar, "", "", "", ""};
    c.host.setSliderMinimum(trackBar, 0);
    c.host.setSliderMaximum(trackBar, c.reader.NextNumber());
    c.host.setSliderMinimum(trackBar, c.reader.NextNumber());
    c.host.setSliderFrequency(trackBar, c.reader.NextNumber());
    // Kept in a variable because three places use it; a second NextNumber would consume the
    // caption line.
    const std::int32_t position = c.reader.NextNumber();
    c.host.setSliderPosition(trackBar, position);
    c.sliders.variableFor(c.scene, trackBar) = position;
    c.host.setCaption(row.valueLabel, std::to_string(position) + std::string(row.valueSuffix));
    c.host.setCaption(row.captionLabel, c.reader.NextLine());
}

void slider(Context& c, const Directive& d) {
    runSlider(c, d.control);
}

// Takes six argument lines: the number of rows, then the five of runSlider for TB4. Three rows
// give P20 a height of 144 and show TB6.
void sliderGroupOfRows(Context& c, const Directive& d) {
    const std::int32_t rows = c.reader.NextNumber();
    c.host.setHeight("P20", wrap(std::int64_t{48} * rows));
    c.host.setVisible("TB6", rows > 1);
    runSlider(c, d.control);
}

void helpContext(Context& c, const Directive&) {
    c.host.setHelpContext(c.reader.NextNumber());
}

void caption(Context& c, const Directive& d) {
    c.host.setCaption(d.control, c.reader.NextLine());
}

void twoCaptions(Context& c, const Directive& d) {
    c.host.setCaption(d.control, c.reader.NextLine());
    c.host.setCaption(d.other, c.reader.NextLine());
}

void captionAndHeight(Context& c, const Directive& d) {
    c.host.setCaption(d.control, c.reader.NextLine());
    c.host.setHeight(d.other, c.reader.NextNumber());
}

void height(Context& c, const Directive& d) {
    c.host.setHeight(d.control, c.reader.NextNumber());
}

// The argument must still be read, or runDirectives would test it as a directive name.
void skipNumber(Context& c, const Directive&) {
    c.reader.NextNumber();
}

void radioCaptions(Context& c) {
    for (const std::string_view radio : RadioButtons) {
        c.host.setCaption(radio, c.reader.NextLine());
    }
}

void radioGroupWithHeight(Context& c, const Directive&) {
    // Stays set when the handler returns; Neuwert clears it after the redraw.
    c.scene.Updating = true;
    c.host.setHeight("P13", c.reader.NextNumber());
    radioCaptions(c);
}

// Unlike radioGroupWithHeight this reads no height line: a number placed after "#R" would become
// r1's caption and push the others along by one.
void radioGroup(Context& c, const Directive&) {
    c.scene.Updating = true;
    c.host.setHeight("P13", RadioGroupHeight);
    radioCaptions(c);
}

void selectRadio(Context& c, const Directive& d) {
    // Set before setChecked, which runs the button's click handler when its state changes.
    c.scene.Updating = true;
    c.host.setChecked(d.control, true);
}

// The edit fields of P25: placed, the group's height, then labels and texts in turn.
void editFields(Context& c, const Directive&) {
    const std::int32_t groupHeight = c.reader.NextNumber();
    // The three fields share the right edge 164: 48 + 116 and 64 + 100.
    c.host.setLeftAndWidth("E1", 48, 116);
    c.host.setLeftAndWidth("E2", 64, 100);
    c.host.setLeftAndWidth("E3", 64, 100);
    c.host.setHeight("P25", groupHeight);
    for (const std::string_view control : {"L4", "E1", "L5", "E2", "L19", "E3"}) {
        c.host.setCaption(control, c.reader.NextLine());
    }
}

void button(Context& c, const Directive& d) {
    c.host.setCaption(d.control, c.reader.NextLine());
    const std::int32_t width = c.reader.NextNumber();
    // A width of 75 puts the left edge at 163 - 75 = 88.
    c.host.setLeftAndWidth(d.control, wrap(std::int64_t{ButtonRightEdge} - width), width);
}

void tick(Context& c, const Directive& d) {
    c.host.setChecked(d.control, true);
    // Only the "#C4" row names a second control, so it ticks CB4 and CB5 together.
    if (!d.other.empty()) {
        c.host.setChecked(d.other, true);
    }
}

void untick(Context& c, const Directive& d) {
    c.host.setChecked(d.control, false);
}

void tableOff(Context& c, const Directive&) {
    c.host.setChecked("CB7", false);
    // Set directly, since a CB7 that is already unticked runs no click handler.
    c.host.setVisible("P18", false);
}

void tableOn(Context& c, const Directive&) {
    c.host.setChecked("CB7", true);
    c.host.setVisible("P18", true);
}

void tableHeader(Context& c, const Directive&) {
    for (int column = 0; column < TableColumns; ++column) {
        c.host.setTableCell(column, 0, c.reader.NextLine());
    }
}

// Order matters with "#M": mmPaperOn leaves ShowGrid alone, so "#G" then "#M" sets both switches,
// while "#M" then "#G" leaves only the grid.
void gridOn(Context& c, const Directive&) {
    c.scene.ShowGrid = true;
    c.scene.ShowMmPaper = false;
}

void gridOff(Context& c, const Directive&) {
    c.scene.ShowGrid = false;
    c.scene.ShowMmPaper = false;
}

void mmPaperOn(Context& c, const Directive&) {
    c.scene.ShowMmPaper = true;
}

// applyLayout hides S14 before the directives run; both axes directives show it again and differ
// only in ShowAxes.
void axesOn(Context& c, const Directive&) {
    c.host.setVisible("S14", true);
    c.scene.ShowAxes = true;
}

void axesOff(Context& c, const Directive&) {
    c.host.setVisible("S14", true);
    c.scene.ShowAxes = false;
}

void noGridButton(Context& c, const Directive&) {
    c.host.setVisible("S10", false);
    c.scene.ShowGrid = false;
}

void noMmPaperButton(Context& c, const Directive&) {
    c.host.setVisible("S16", false);
    c.scene.ShowMmPaper = false;
}

// Names are compared whole, so "#1" does not catch "#12S", and as no name occurs twice, the row
// order does not decide which row is found.
constexpr std::array Directives{
    Directive{"#H", helpContext},
    Directive{"#1", slider, "TB1"},
    Directive{"#2", slider, "TB2"},
    Directive{"#3", slider, "TB3"},
    Directive{"#4", sliderGroupOfRows, "TB4"},
    Directive{"#RX", radioGroupWithHeight},
    Directive{"#R6", caption, "R6"},
    Directive{"#13", editFields},
    Directive{"#14", twoCaptions, "L13", "E4"},
    Directive{"#10", slider, "TB6"},
    Directive{"#12", slider, "TB7"},
    Directive{"#15", slider, "TB8"},
    Directive{"#5", captionAndHeight, "CB1", "P19"},
    Directive{"#12S", caption, "L18"},
    Directive{"#1S", skipNumber},
    Directive{"#6", caption, "CB2"},
    Directive{"#7", caption, "CB3"},
    Directive{"#8", caption, "CB4"},
    Directive{"#8b", caption, "CB5"},
    Directive{"#8c", caption, "CB6"},
    Directive{"#9", height, "P29"},
    Directive{"#11", button, "D1"},
    Directive{"#G", gridOn},
    Directive{"#U", gridOff},
    Directive{"#M", mmPaperOn},
    Directive{"#C1", tick, "CB1"},
    Directive{"#C1a", untick, "CB1"},
    Directive{"#C2", tick, "CB2"},
    Directive{"#C2a", untick, "CB2"},
    Directive{"#C3", tick, "CB3"},
    Directive{"#C4a", tick, "CB4"},
    Directive{"#C4b", untick, "CB4"},
    Directive{"#C4", tick, "CB4", "CB5"},
    Directive{"#C5", tick, "CB5"},
    Directive{"#C6", tick, "CB6"},
    Directive{"#R1", selectRadio, "r1"},
    Directive{"#R2", selectRadio, "R2"},
    Directive{"#L5", caption, "L15"},
    Directive{"#L6", caption, "L18"},
    Directive{"#L4", caption, "L12"},
    Directive{"#L3", caption, "L10"},
    Directive{"#L2", caption, "L8"},
    Directive{"#L1", caption, "L7"},
    Directive{"#L21a", tableOff},
    Directive{"#L21b", tableOn},
    Directive{"#L22", tableHeader},
    Directive{"#R", radioGroup},
    Directive{"#Sa", axesOn},
    Directive{"#Sb", axesOff},
    Directive{"#D10", noGridButton},
    Directive{"#D16", noMmPaperButton},
};

}  // namespace

std::span<const Directive> directiveTable() {
    return Directives;
}

// The pointer refers to the static table and stays valid. Case and blanks count: "#c1" finds
// nothing, and runDirectives then tests its argument lines as names too.
const Directive* findDirective(std::string_view line) {
    for (const Directive& directive : Directives) {
        if (directive.name == line) {
            return &directive;
        }
    }
    return nullptr;
}

}  // namespace vs
