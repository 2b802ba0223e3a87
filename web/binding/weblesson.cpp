#include "web/binding/weblesson.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/controls/controlinventory.h"

namespace vs {

using emscripten::val;

namespace {

val text(std::string_view utf8) {
    return val(std::string(utf8));
}

const char* kindName(ControlKind kind) {
    static constexpr std::array<const char*, 16> Names{
        "Panel",       "Label",      "TrackBar",    "SpinButton", "SpinEdit", "CheckBox",
        "RadioButton", "Button",     "SpeedButton", "Edit",       "Memo",     "ListBox",
        "ComboBox",    "StringGrid", "Image",       "PaintBox"};
    const auto at = static_cast<std::size_t>(kind);
    return at < Names.size() ? Names[at] : "Panel";
}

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
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%06x", static_cast<unsigned>(toRgb(colour)));
    return std::string(hex.data());
}

template <typename Texts>
val textArray(const Texts& texts) {
    val array = val::array();
    for (const auto& item : texts) {
        array.call<void>("push", text(item));
    }
    return array;
}

bool isPlace(const ControlModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.size();
}

}  // namespace

val WebLesson::controlDesign(int index) const {
    const ControlModel& model = m_engine.controls();
    if (!isPlace(model, index)) {
        return val::undefined();
    }
    const ControlDesign& d = model.design(index);
    val design = val::object();
    design.set("name", text(d.name));
    design.set("kind", val(kindName(d.kind)));
    design.set("parent", text(d.parent));
    design.set("parentIndex", model.indexOf(d.parent));
    design.set("dock", val(dockName(d.dock)));
    design.set("fontPx", d.fontPx);
    design.set("bold", d.bold);
    design.set("italic", d.italic);
    design.set("fontColour", css(d.fontColour));
    design.set("colour", css(d.colour));
    design.set("autoSize", d.autoSize);
    design.set("captionLeft", d.captionLeft);
    design.set("tabStop", d.tabStop);
    design.set("glyph", val(glyphName(d.glyph)));
    if (d.kind == ControlKind::TrackBar) {
        design.set("pageSize", TrackBarPageSize);
        design.set("thumbLength", TrackBarThumbLength);
    }
    return design;
}

val WebLesson::controlState(int index) const {
    const ControlModel& model = m_engine.controls();
    if (!isPlace(model, index)) {
        return val::undefined();
    }
    const ControlState& s = model.state(index);
    val state = val::object();
    state.set("visible", s.visible);
    state.set("showing", model.isShowing(index));
    state.set("caption", text(s.caption));
    state.set("left", s.left);
    state.set("top", s.top);
    state.set("width", s.width);
    state.set("height", s.height);
    state.set("checked", s.checked);
    state.set("minimum", s.minimum);
    state.set("maximum", s.maximum);
    state.set("frequency", s.frequency);
    state.set("position", s.position);
    state.set("itemIndex", s.itemIndex);
    state.set("items", textArray(s.items));
    return state;
}

bool WebLesson::isShowing(int index) const {
    return isPlace(m_engine.controls(), index) && m_engine.controls().isShowing(index);
}

val WebLesson::tabOrder() const {
    return textArray(vs::tabOrder());
}

std::string WebLesson::cursor() const {
    return m_engine.cursor() == CursorShape::Hand ? "hand" : "arrow";
}

val WebLesson::paintBoxSize() const {
    const BoxSize size = m_engine.paintBoxSize();
    val box = val::object();
    box.set("width", size.width);
    box.set("height", size.height);
    return box;
}

val WebLesson::changes() const {
    const EngineChanges c = m_engine.changes();
    val changes = val::object();
    changes.set("frame", c.frame);
    changes.set("cursor", c.cursor);
    changes.set("timer", c.timer);
    changes.set("helpContext", c.helpContext);
    changes.set("clipboard", c.clipboard);
    changes.set("error", c.error);
    changes.set("tableRowCount", c.tableRowCount);
    val controls = val::array();
    for (const int index : c.controls) {
        controls.call<void>("push", index);
    }
    changes.set("controls", controls);
    val cells = val::array();
    for (const TableCell& cell : c.cells) {
        val pair = val::array();
        pair.call<void>("push", cell.column);
        pair.call<void>("push", cell.row);
        cells.call<void>("push", pair);
    }
    changes.set("cells", cells);
    changes.set("any", c.any());
    return changes;
}

}  // namespace vs
