/*
 * Turns the page's calls into calls on the lesson engine, and the engine's answers into JSON
 * texts, SVG texts or plain browser objects. Numbers arrive as doubles and pass through held() or
 * a check of their own before they become integers. Two calls depend on an earlier one:
 * titleStripJson() reads the arrangement and boxes that layOut() stored, and openFigure() takes
 * the figure that readFigure() or readFigureLink() kept. The layout takes a shorter way than JSON:
 * layOut() fills an array of words that the lesson keeps and returns its address in the module's
 * memory.
 */
#include "web/binding/weblesson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>

#include "core/controls/controlinventory.h"
#include "core/frontend/controlbuilds.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/titlestrip.h"
#include "core/frontend/windowparts.h"
#include "core/worksheet/lessondrawing.h"
#include "core/worksheet/practicesheet.h"
#include "web/binding/browsertextmeasure.h"
#include "web/binding/jsontext.h"

namespace vs {

using emscripten::val;

namespace {

// The table is read by the enumerator's number, so its order has to follow ControlKind's; a number
// past the end reads as "Panel".
const char* kindName(ControlKind kind) {
    static constexpr std::array<const char*, 16> Names{
        "Panel",       "Label",      "TrackBar",    "SpinButton", "SpinEdit", "CheckBox",
        "RadioButton", "Button",     "SpeedButton", "Edit",       "Memo",     "ListBox",
        "ComboBox",    "StringGrid", "Image",       "PaintBox"};
    const auto at = static_cast<std::size_t>(kind);
    return at < Names.size() ? Names[at] : "Panel";
}

// None and a value without a case both end at "none".
const char* dockName(Dock dock) {
    switch (dock) {
        case Dock::Top:
            return "top";
        case Dock::Bottom:
            return "bottom";
        case Dock::Left:
            return "left";
        case Dock::Right:
            return "right";
        case Dock::Fill:
            return "fill";
        case Dock::None:
            break;
    }
    return "none";
}

const char* glyphName(Glyph glyph) {
    switch (glyph) {
        case Glyph::MillimetrePaper:
            return "millimetrepaper";
        case Glyph::Grid:
            return "grid";
        case Glyph::Axes:
            return "axes";
        case Glyph::None:
            break;
    }
    return "";
}

// A colour as CSS writes it.
std::string css(Colour colour) {
    // Seven characters and the closing zero fill the array exactly, so the number must fit in six
    // hex digits: 0x0000ff becomes "#0000ff".
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%06x", static_cast<unsigned>(toRgb(colour)));
    return std::string(hex.data());
}

bool isPlace(const ControlModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.size();
}

// The fields here come from the control's design, those that can change while the lesson runs from
// writeState(). The page can match the two texts by position, since both lists walk the model in
// the same order.
void writeDesign(JsonText& json, const ControlModel& model, int index) {
    const ControlDesign& d = model.design(index);
    json.beginObject();
    json.field("name", d.name);
    // A C string needs the writer's const char* overload; without it the pointer would turn into a
    // bool and be written as true.
    json.field("kind", kindName(d.kind));
    json.field("parent", d.parent);
    json.field("parentIndex", model.indexOf(d.parent));
    json.field("dock", dockName(d.dock));
    json.field("fontPx", d.fontPx);
    json.field("bold", d.bold);
    json.field("italic", d.italic);
    json.field("fontColour", css(d.fontColour));
    json.field("colour", css(d.colour));
    json.field("autoSize", d.autoSize);
    json.field("captionLeft", d.captionLeft);
    json.field("tabStop", d.tabStop);
    json.field("tabRank", tabRank(index));
    json.field("glyph", glyphName(d.glyph));
    // Other kinds lack these two fields altogether, so a reader must not count on them.
    if (d.kind == ControlKind::TrackBar) {
        json.field("pageSize", TrackBarPageSize);
        json.field("thumbLength", TrackBarThumbLength);
    }
    json.endObject();
}

// The same fields go out for every kind of control; one without items gets an empty array.
void writeState(JsonText& json, const ControlModel& model, int index) {
    const ControlState& s = model.state(index);
    json.beginObject();
    json.field("visible", s.visible);
    // Written next to the control's own visible flag because the model answers this one
    // separately, by index.
    json.field("showing", model.isShowing(index));
    json.field("caption", s.caption);
    json.field("left", s.left);
    json.field("top", s.top);
    json.field("width", s.width);
    json.field("height", s.height);
    json.field("checked", s.checked);
    json.field("minimum", s.minimum);
    json.field("maximum", s.maximum);
    json.field("frequency", s.frequency);
    json.field("position", s.position);
    json.field("lineStep", s.lineStep);
    json.field("itemIndex", s.itemIndex);
    json.key("items");
    json.beginArray();
    for (const std::string& item : s.items) {
        json.value(item);
    }
    json.endArray();
    json.endObject();
}

}  // namespace

// The boxes' words per control: left, top, width, height, cut off.
constexpr std::size_t BoxWords = 5;

// m_boxes takes its length from m_engine and m_boxWords from m_boxes, so the class must declare
// the three in this order: members are initialised as declared, not as listed here.
WebLesson::WebLesson()
    : m_boxes(m_engine.controls().size()), m_boxWords(m_boxes.size() * BoxWords) {}

std::string WebLesson::controlDesignsJson() const {
    const ControlModel& model = m_engine.controls();
    std::string text;
    JsonText json(text);
    json.beginArray();
    for (std::size_t i = 0; i < model.size(); ++i) {
        writeDesign(json, model, static_cast<int>(i));
    }
    json.endArray();
    return text;
}

int WebLesson::held(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(number), Lowest, Highest));
}

std::string WebLesson::controlStateJson(double place) const {
    const ControlModel& model = m_engine.controls();
    const int index = held(place);
    // A place outside the model answers with JSON's null, which the page can still parse.
    if (!isPlace(model, index)) {
        return "null";
    }
    std::string text;
    JsonText json(text);
    writeState(json, model, index);
    return text;
}

std::string WebLesson::controlStatesJson() const {
    const ControlModel& model = m_engine.controls();
    std::string text;
    JsonText json(text);
    json.beginArray();
    for (std::size_t i = 0; i < model.size(); ++i) {
        writeState(json, model, static_cast<int>(i));
    }
    json.endArray();
    return text;
}

void WebLesson::timerFired(double nowUs) {
    // A clock beyond 2^62 microseconds (or no number at all) is no clock the page has.
    constexpr double Limit = 4.6e18;
    // A time that fails this test is dropped and the engine is not told of it. One that passes
    // fits into 64 bits, and the cast cuts off its fraction.
    if (std::isfinite(nowUs) && nowUs > -Limit && nowUs < Limit) {
        m_engine.timerFired(static_cast<std::int64_t>(nowUs));
    }
}

bool WebLesson::buildsNow(double place) const {
    // The vs:: is needed: inside the class the member's name hides the free function.
    return vs::buildsNow(m_engine.controls(), held(place));
}

bool WebLesson::buildsAhead(double place) const {
    return vs::buildsAhead(m_engine.controls(), held(place));
}

// Places the controls for a window of this size and returns where the words start, as a double,
// which holds a 32-bit address exactly. Each control has five 32-bit words in the model's order,
// so control 3 starts at word 15, byte 60. The next call overwrites the same words, so the page
// must take what it needs before then.
double WebLesson::layOut(double width, double height, bool fingers) {
    const ControlModel& model = m_engine.controls();
    // Kept in the lesson and not only used here, because titleStripJson() reads it later.
    m_arrangement = arrangeForScreen(model, {held(width), held(height)},
                                     fingers ? Pointer::Finger : Pointer::Mouse);
    layOutArranged(model, m_arrangement, m_boxes);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const ControlBox& box = m_boxes[i];
        const int parent = parentOf(static_cast<int>(i));
        // Only a control with a parent and without a dock is tested, against the parent's height.
        // The first condition must stay first: it keeps None from being used as an index into the
        // boxes.
        const bool cut = parent != ControlModel::None &&
                         model.design(static_cast<int>(i)).dock == Dock::None &&
                         isCutOff(box, m_boxes[static_cast<std::size_t>(parent)].height);
        std::int32_t* words = &m_boxWords[i * BoxWords];
        words[0] = box.left;
        words[1] = box.top;
        words[2] = box.width;
        words[3] = box.height;
        words[4] = cut ? 1 : 0;
    }
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(m_boxWords.data()));
}

// Tells of the arrangement last made, so layOut() has to run first and again after each change of
// size.
std::string WebLesson::titleStripJson() const {
    const TitleStripRoom room = titleStripRoom(m_engine.controls(), m_arrangement, m_boxes);
    const ControlBox& strip = m_boxes.at(static_cast<std::size_t>(windowParts().titleStrip));
    std::string text;
    JsonText json(text);
    json.beginObject();
    json.field("captionLeft", room.captionLeft);
    json.field("captionRight", room.captionRight);
    json.field("ownButtonLeft", room.ownButtonLeft);
    // True when the caption has the strip's full width: with a strip 400 wide, 0 to 400 is whole
    // and 0 to 360 is not.
    json.field("whole", room.captionLeft == 0 && room.captionRight == strip.width);
    json.endObject();
    return text;
}

std::string WebLesson::tabOrderJson() const {
    std::string text;
    JsonText json(text);
    json.beginArray();
    for (const std::string_view name : tabOrder()) {
        json.value(name);
    }
    json.endArray();
    return text;
}

std::string WebLesson::cursor() const {
    // Every shape but the hand is reported as the arrow.
    return m_engine.cursor() == CursorShape::Hand ? "hand" : "arrow";
}

val WebLesson::paintBoxSize() const {
    const BoxSize size = m_engine.paintBoxSize();
    val box = val::object();
    box.set("width", size.width);
    box.set("height", size.height);
    return box;
}

std::string WebLesson::worksheetSvg(val glyphPainter) const {
    BrowserTextMeasure measure(std::move(glyphPainter));
    return vs::worksheetSvg(lessonDrawing(m_engine), measure);
}

namespace {

// The reading's message, the figure kept in `read` when there is one.
std::string keep(const FigureReading& reading, std::optional<Figure>& read) {
    // Emptied before the result is looked at, so that a failed reading cannot leave an earlier
    // figure for openFigure() to open.
    read.reset();
    if (reading.ok()) {
        read = *reading.figure();
    }
    return reading.message();
}

}  // namespace

// Only reads: the engine keeps its present figure until openFigure() is called, which leaves the
// page time to show the message or ask first.
std::string WebLesson::readFigure(const std::string& text) {
    return keep(vs::readFigure(text, FigureSource::File), m_figureRead);
}

std::string WebLesson::readFigureLink(const std::string& link) {
    return keep(vs::readFigureLink(link), m_figureRead);
}

// Uses the kept figure up: a second call returns false until another reading has succeeded.
bool WebLesson::openFigure() {
    if (!m_figureRead) {
        return false;
    }
    m_engine.openFigure(*m_figureRead);
    m_figureRead.reset();
    return true;
}

void WebLesson::seedPractice(double seed) {
    // Any number makes a seed; its bits beyond 2^53 play no part.
    const double whole = std::isfinite(seed) ? std::fabs(std::trunc(seed)) : 0.0;
    // The remainder is below 2^53, so the cast is in range: 2^53 + 2 gives 2. A seed of -7.9 has
    // become 7 by now, and NaN or an infinity 0.
    m_engine.seedPractice(static_cast<std::uint64_t>(std::fmod(whole, 9007199254740992.0)));
}

// One SVG text for each page, in page order; the array is empty outside practice or without a
// series.
val WebLesson::practiceSheetSvgs(val glyphPainter, bool solutions) const {
    val pages = val::array();
    const PracticeSeries* series = m_engine.practiceSeries();
    if (!m_engine.isPractising() || series == nullptr) {
        return pages;
    }
    BrowserTextMeasure measure(std::move(glyphPainter));
    // The same measure serves the sheet's layout and the drawing of its pages, so both work with
    // the same text sizes.
    const PracticeSheet sheet = practiceSheet(series->code(), series->tasks(), solutions, measure);
    for (int page = 0; page < sheet.pages; ++page) {
        pages.call<void>("push", practiceSheetSvg(sheet, page, measure));
    }
    return pages;
}

// Asks only whether there is a series, not whether practice is on as practiceSheetSvgs() does;
// without one the answer is null.
std::string WebLesson::practiceSeriesJson() const {
    const PracticeSeries* series = m_engine.practiceSeries();
    if (series == nullptr) {
        return "null";
    }
    // A point goes out as a bare array to keep the text short: x 3 and y -2 become [3,-2].
    const auto pair = [](JsonText& json, GridPoint p) {
        json.beginArray();
        json.value(p.x);
        json.value(p.y);
        json.endArray();
    };
    std::string text;
    JsonText json(text);
    json.beginObject();
    json.field("code", series->code());
    json.key("tasks");
    json.beginArray();
    for (const PracticeTask& task : series->tasks()) {
        json.beginObject();
        // The enumerator's number goes out, not a name, so renumbering the kinds changes what the
        // page reads.
        json.field("kind", static_cast<int>(task.kind));
        json.field("level", task.level);
        json.key("figure");
        json.beginArray();
        for (const GridPoint p : task.figure) {
            pair(json, p);
        }
        json.endArray();
        json.key("shift");
        pair(json, task.shift);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return text;
}

// Works from a copy of the engine's changes and does not call clearChanges(); that is a call of
// its own for the page.
std::string WebLesson::changesJson() const {
    const EngineChanges c = m_engine.changes();
    std::string text;
    JsonText json(text);
    json.beginObject();
    json.field("any", c.any());
    json.field("frame", c.frame);
    json.field("cursor", c.cursor);
    json.field("timer", c.timer);
    json.field("helpContext", c.helpContext);
    json.field("clipboard", c.clipboard);
    json.field("error", c.error);
    json.field("tableRowCount", c.tableRowCount);
    json.field("tableLook", c.tableLook);
    json.field("announcement", c.announcement);
    json.field("layout", c.layout);
    json.key("controls");
    json.beginArray();
    for (const int index : c.controls) {
        json.value(index);
    }
    json.endArray();
    json.key("cells");
    json.beginArray();
    // Column first, then row: column 2 in row 5 is written as [2,5].
    for (const TableCell& cell : c.cells) {
        json.beginArray();
        json.value(cell.column);
        json.value(cell.row);
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return text;
}

}  // namespace vs
