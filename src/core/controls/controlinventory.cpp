/*
 * Describes the window's designed controls as one flat table, complete at compile time, and lists
 * the Tab order beside it. Small builders fill one row each, named arrays collect the rows of a
 * panel, and concat() joins them into Inventory. Rows name their parent, so the tree exists only
 * through matching strings. The position of a row counts too: it is the index ControlModel gives
 * the control and the docking order among siblings.
 */
#include "core/controls/controlinventory.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vs {
namespace {

using K = ControlKind;

constexpr std::array<std::string_view, 11> SolidNames{
    "Würfel", "Quader",    "Prisma",   "Pyramide",   "Zylinder", "Kegel",
    "Kugel",  "Tetraeder", "Oktaeder", "Dodekaeder", "Ikosaeder"};

// The order within a pair counts: the last three entries hold the pairs at indexes 2, 4 and 5 with
// the names swapped, so they are not duplicates to be removed.
constexpr std::array<std::string_view, 9> TriangleLinePairs{"Seitenhalbierende-Winkelhalbierende",
                                                            "Seitenhalbierende-Mittelsenkrechte",
                                                            "Seitenhalbierende-Höhe",
                                                            "Winkelhalbierende-Mittelsenkrechte",
                                                            "Winkelhalbierende-Höhe",
                                                            "Mittelsenkrechte-Höhe",
                                                            "Höhe-Seitenhalbierende",
                                                            "Höhe-Winkelhalbierende",
                                                            "Höhe-Mittelsenkrechte"};

constexpr std::array<std::string_view, 1> ResultItems{"Listbox2"};

// The size goes to the width for Left and Right, otherwise to the height: P17 (Right, 175) gets
// width 175, P14 (Top, 27) gets height 27. A Fill panel passes 0, since its siblings decide its
// box.
constexpr ControlDesign panel(std::string_view name, std::string_view parent, Dock dock, int size,
                              Colour colour = clPanelGrey, int fontPx = 0) {
    ControlDesign d{.name = name, .kind = K::Panel, .parent = parent, .dock = dock};
    (dock == Dock::Left || dock == Dock::Right ? d.width : d.height) = size;
    d.colour = colour;
    d.fontPx = fontPx;
    return d;
}

// The root of the panel tree, at the designed size of the window's client area; the window
// keeps it there unless it is maximized. Every control inside defaults to 11 px.
constexpr ControlDesign root() {
    // With Dock::None the 0 lands in the height and is replaced below. The empty parent is what
    // ends ControlModel's walk up the tree.
    ControlDesign d = panel("P5", "", Dock::None, 0, clWhite, 11);
    d.width = DesignedClientWidth;
    d.height = DesignedClientHeight;
    return d;
}

// Works on a copy, so it can wrap any builder. Only this row is marked; children keep their own
// flag and need no change when the panel is shown.
constexpr ControlDesign hidden(ControlDesign d) {
    d.visible = false;
    return d;
}

constexpr ControlDesign captioned(ControlDesign d, std::string_view caption) {
    d.caption = caption;
    return d;
}

constexpr ControlDesign placed(std::string_view name, ControlKind kind, std::string_view parent,
                               int left, int top, int width, int height) {
    return {.name = name,
            .kind = kind,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

constexpr ControlDesign label(std::string_view name, std::string_view parent, int left, int top,
                              std::string_view caption = {}) {
    ControlDesign d = placed(name, K::Label, parent, left, top, 0, 0);
    d.caption = caption;
    d.autoSize = true;
    return d;
}

constexpr ControlDesign checkBox(std::string_view name, std::string_view parent, int top, int width,
                                 std::string_view caption = {}) {
    ControlDesign d = placed(name, K::CheckBox, parent, 16, top, width, 17);
    d.caption = caption;
    d.fontPx = 12;
    return d;
}

// The starting value 1 is not checked against the range, so minimum and maximum must enclose it,
// as 1 to 50 and 0 to 20 do.
constexpr ControlDesign spinEdit(std::string_view name, int left, int minimum, int maximum) {
    ControlDesign d = placed(name, K::SpinEdit, "P28", left, 8, 40, 19);
    d.minimum = minimum;
    d.maximum = maximum;
    d.position = 1;
    return d;
}

constexpr ControlDesign speedButton(std::string_view name, int left, int width, Glyph glyph) {
    ControlDesign d = placed(name, K::SpeedButton, "P14", left, 2, width, 24);
    d.glyph = glyph;
    return d;
}

// Takes the top of the whole row, not of the bar: the 16 px above the bar hold the labels. For a
// row at 48 the bar starts at 64.
constexpr ControlDesign trackBar(std::string_view name, std::string_view parent, int top) {
    ControlDesign d = placed(name, K::TrackBar, parent, 12, top + 16, 128, 30);
    d.maximum = 10;
    return d;
}

constexpr ControlDesign edit(std::string_view name, int left, int top, int width) {
    ControlDesign d = placed(name, K::Edit, "P25", left, top, width, 20);
    d.colour = clWhite;
    return d;
}

// The row only refers to the items, so they must outlive the table. These lists are no tab stops
// and are absent from TabOrder, unlike those made by choice().
constexpr ControlDesign combo(std::string_view name, std::string_view parent, int left, int width,
                              std::span<const std::string_view> items) {
    ControlDesign d = placed(name, K::ComboBox, parent, left, 3, width, 21);
    d.items = items;
    d.tabStop = false;
    d.colour = clWhite;
    return d;
}

constexpr ControlDesign radio(std::string_view name, int row, std::string_view caption = {}) {
    ControlDesign d = placed(name, K::RadioButton, "P13", 16, 2 + 18 * row, 153, 17);
    d.caption = caption;
    return d;
}

// One slider row: caption label, value label, track bar and spin button.
constexpr std::array<ControlDesign, 4> sliderRow(std::string_view parent, int top,
                                                 std::string_view caption, std::string_view value,
                                                 std::string_view bar, std::string_view spin) {
    // The bar ends at top + 16 + 30 = top + 46, so rows 48 px apart do not overlap.
    return {label(caption, parent, 16, top + 2), label(value, parent, 112, top + 2),
            trackBar(bar, parent, top), placed(spin, K::SpinButton, parent, 140, top + 18, 20, 20)};
}

template <std::size_t... N>
constexpr auto concat(const std::array<ControlDesign, N>&... parts) {
    std::array<ControlDesign, (N + ...)> all{};
    // The comma fold runs from left to right, so at is the first free place for each part:
    // PanelTree's 8 rows fill 0 to 7, TitleStrip's 9 start at 8 and the next group at 17.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)),
      at += N),
     ...);
    return all;
}

constexpr ControlDesign withFont(ControlDesign d, int px, bool bold, bool italic, Colour colour) {
    d.fontPx = px;
    d.bold = bold;
    d.italic = italic;
    d.fontColour = colour;
    return d;
}

constexpr ControlDesign leftCaption(ControlDesign d, std::string_view caption, int fontPx) {
    d.caption = caption;
    d.captionLeft = true;
    d.fontPx = fontPx;
    return d;
}

constexpr ControlDesign fixedLabel(std::string_view name, std::string_view parent, int left,
                                   int top, int width, int height, std::string_view caption,
                                   int fontPx) {
    ControlDesign d = placed(name, K::Label, parent, left, top, width, height);
    d.caption = caption;
    d.fontPx = fontPx;
    return d;
}

constexpr ControlDesign button(std::string_view name, std::string_view parent, int left, int top,
                               int width, std::string_view caption) {
    return captioned(placed(name, K::Button, parent, left, top, width, 25), caption);
}

constexpr ControlDesign memo() {
    ControlDesign d{.name = "M2", .kind = K::Memo, .parent = "P30", .dock = Dock::Fill};
    d.fontPx = 11;
    d.tabStop = false;
    return d;
}

constexpr ControlDesign resultList() {
    ControlDesign d{.name = "LB2", .kind = K::ListBox, .parent = "P29", .dock = Dock::Fill};
    d.fontPx = 12;
    d.colour = clWhite;
    d.items = ResultItems;
    return d;
}

// Serves as storage, not as a visible list: LessonEngine puts the script's lines here and reads
// them back in FormCreate(), both by this name.
constexpr ControlDesign scriptList() {
    ControlDesign d = hidden(placed("ListBox1", K::ListBox, "P14", 672, 8, 121, 97));
    d.colour = clWhite;
    return d;
}

// From 1032 by 701 px, P14, P11 and P17 leave P12 857 by 672. While P18 shows, it takes 118 of
// that height from PaintBox1, which leaves 554.
constexpr std::array PanelTree{
    root(),
    panel("P7", "P5", Dock::Fill, 0, clWhite),
    withFont(panel("P14", "P7", Dock::Top, 27), 16, true, true, clNavy),
    panel("P11", "P7", Dock::Bottom, 2, clWhite),
    panel("P17", "P7", Dock::Right, 175),
    panel("P12", "P7", Dock::Fill, 0, clWhite),
    ControlDesign{.name = "PaintBox1", .kind = K::PaintBox, .parent = "P12", .dock = Dock::Fill},
    hidden(panel("P18", "P12", Dock::Bottom, 118)),
};

constexpr std::array TitleStrip{
    speedButton("S16", 952, 24, Glyph::MillimetrePaper),
    speedButton("S10", 976, 25, Glyph::Grid),
    speedButton("S14", 1001, 24, Glyph::Axes),
    scriptList(),
    hidden(leftCaption(panel("P9", "P14", Dock::Left, 226), "  Körper", 12)),
    combo("Co2", "P9", 72, 145, SolidNames),
    hidden(leftCaption(panel("P1", "P14", Dock::Left, 276), " Typ", 11)),
    combo("Co3", "P1", 36, 233, TriangleLinePairs),
    hidden(placed("I5", K::Image, "P14", 80, -79, 105, 105)),
};

// A group of the control column, docked under the groups before it.
constexpr std::array<ControlDesign, 1> group(std::string_view name, int height, int fontPx = 0) {
    // An array of one, because concat() accepts only arrays.
    return {panel(name, "P17", Dock::Top, height, clPanelGrey, fontPx)};
}

// A label belongs to the field 3 px above its own top: 3 with 0, 23 with 20. At 41 px the panel
// holds the first two rows; those at 40 and 60 need it made taller.
constexpr std::array EditFields{
    panel("P25", "P17", Dock::Top, 41, clPanelGrey, 12),
    label("L4", "P25", 8, 3),
    label("L5", "P25", 8, 23),
    label("L19", "P25", 8, 43, "."),
    label("L13", "P25", 8, 63, "."),
    edit("E1", 48, 0, 116),
    edit("E2", 64, 20, 100),
    edit("E3", 64, 40, 100),
    edit("E4", 64, 60, 100),
};

// One label names both spin edits. The caption of D2, like that of D1, is also what LessonEngine
// puts back when the animation stops.
constexpr std::array Animation{
    panel("P28", "P17", Dock::Top, 80, clPanelGrey, 12),
    spinEdit("Rx1", 24, 1, 50),
    spinEdit("rx2", 104, 0, 20),
    fixedLabel("L6", "P28", 8, 32, 155, 13, "Verzögerung    Schrittweite", 11),
    button("D2", "P28", 34, 50, 105, "Simulation"),
};

// The shared parent P13 makes these one group for ControlModel::setChecked(). Designed at 39 px,
// the panel has room for the first two rows, which end at 19 and 37.
constexpr std::array RadioButtons{
    hidden(panel("P13", "P17", Dock::Top, 39, clPanelGrey, 12)),
    radio("r1", 0),
    radio("R2", 1),
    radio("R3", 2),
    radio("R4", 3),
    radio("R5", 4),
    radio("R6", 5),
    radio("r7", 6, "kepler-galileisch"),
};

constexpr std::array CheckBoxes{
    panel("P19", "P17", Dock::Top, 63),
    checkBox("CB1", "P19", 1, 153),
    checkBox("CB2", "P19", 20, 153),
    checkBox("CB3", "P19", 39, 153),
    checkBox("CB4", "P19", 58, 161),
    checkBox("CB5", "P19", 77, 161),
    checkBox("CB6", "P19", 96, 153),
    hidden(panel("P15", "P17", Dock::Top, 26)),
    checkBox("CB7", "P15", 6, 153, "Tabelle anzeigen"),
};

// P26 uses up all 20 px of P29, so the list gets height only once P29 is made taller.
constexpr std::array Results{
    panel("P29", "P17", Dock::Top, 20),
    captioned(panel("P26", "P29", Dock::Top, 20), "Ergebnisse"),
    panel("P32", "P29", Dock::Left, 8),
    panel("P31", "P29", Dock::Right, 8),
    resultList(),
};

// The nameless panel is a mere margin: ControlModel::indexOf() answers None for an empty name, so
// no setter can reach it.
constexpr std::array Description{
    panel("P30", "P17", Dock::Fill, 0, clWhite),
    withFont(captioned(panel("P16", "P30", Dock::Top, 24), "Beschreibung"), 12, false, false,
             clNavy),
    panel("P10", "P30", Dock::Left, 7),
    panel("", "P30", Dock::Right, 8),
    memo(),
};

constexpr std::array TablePanel{
    placed("SG1", K::StringGrid, "P18", 12, 6, 661, 105),
    fixedLabel("L20", "P18", 678, 8, 153, 26, "In farbige Zellen können \nWerte eingegeben werden.",
               0),
    button("D3", "P18", 678, 48, 121, "Tabelle kopieren"),
};

// Practice: the button in the title strip, left of the title, that opens it and leads back to
// the lesson, and the practice column, which takes the control column's place while the pupil
// practises. The lesson keeps all of it hidden but the button.
constexpr ControlDesign practiceButton() {
    ControlDesign d = placed("D4", K::Button, "P14", 32, 1, 130, 25);
    d.caption = "Üben";
    d.fontPx = 12;
    return d;
}

constexpr ControlDesign practiceMemo(std::string_view name, std::string_view parent, Dock dock,
                                     int top, int height) {
    ControlDesign d = placed(name, K::Memo, parent, 8, top, 159, height);
    d.dock = dock;
    d.fontPx = 12;
    d.tabStop = false;
    return d;
}

constexpr ControlDesign codeField() {
    ControlDesign d = placed("E5", K::Edit, "P38", 8, 24, 96, 21);
    d.colour = clWhite;
    return d;
}

// Left without items here: LessonEngine fills Co4, Co5 and Co6 in the chosen language when it is
// constructed.
constexpr ControlDesign choice(std::string_view name, int top) {
    ControlDesign d = placed(name, K::ComboBox, "P38", 8, top, 159, 21);
    d.colour = clWhite;
    return d;
}

// P33 docks right with the same 175 px as P17, so swapping the two columns leaves the drawing its
// width. The rest of the practice column hangs below P33 and is hidden with it.
constexpr std::array PracticeTask{
    hidden(panel("P33", "P7", Dock::Right, 175, clPanelGrey, 12)),
    panel("P34", "P33", Dock::Top, 8),
    panel("P35", "P33", Dock::Top, 204),
    withFont(label("L21", "P35", 8, 0), 12, true, false, clBlack),
    label("L26", "P35", 8, 18),
    practiceMemo("M3", "P35", Dock::None, 38, 164),
};

constexpr std::array PracticeButtons{
    panel("P37", "P33", Dock::Top, 64),
    button("D5", "P37", 8, 4, 159, "Prüfen"),
    button("D6", "P37", 8, 34, 159, "Nächste Aufgabe"),
};

constexpr std::array PracticeSeries{
    panel("P38", "P33", Dock::Bottom, 176),
    label("L27", "P38", 8, 6, "Code der Reihe"),
    codeField(),
    button("D7", "P38", 108, 22, 59, "Öffnen"),
    label("L28", "P38", 8, 54, "Neue Reihe"),
    choice("Co4", 72),
    choice("Co5", 96),
    choice("Co6", 120),
    button("D8", "P38", 8, 146, 159, "Neue Reihe"),
};

// Fill takes what P33 has left: at the designed height 672 - 8 - 204 - 96 - 64 - 176 = 124 px, of
// which P40 uses 24 and the memo gets 100.
constexpr std::array PracticeFeedback{
    panel("P39", "P33", Dock::Fill, 0, clWhite),
    withFont(captioned(panel("P40", "P39", Dock::Top, 24), "Rückmeldung"), 12, false, false,
             clNavy),
    panel("P41", "P39", Dock::Left, 7),
    panel("P42", "P39", Dock::Right, 8),
    practiceMemo("M4", "P39", Dock::Fill, 0, 0),
};

// The Top groups of P17 stack in the order of the arguments, and a group must stand before the
// slider rows that name it as parent. Inserting a row shifts the index of every later one, so
// indexes should be looked up by name, not written down. A name used twice would reach only its
// first row.
constexpr auto Inventory =
    concat(PanelTree, TitleStrip, group("P22", 8), group("P23", 48, 12),
           sliderRow("P23", 0, "L2", "L7", "TB1", "s13"), group("P24", 48, 12),
           sliderRow("P24", 0, "L3", "L8", "TB2", "s15"), group("P21", 48, 12),
           sliderRow("P21", 0, "L9", "L10", "TB3", "Rx3"), group("P20", 201, 12),
           sliderRow("P20", 0, "L11", "L12", "TB4", "Rx4"),
           sliderRow("P20", 48, "L14", "L15", "TB6", "Rx5"),
           sliderRow("P20", 96, "L17", "L18", "TB7", "Rx6"),
           sliderRow("P20", 144, "tb8x", "tb8y", "TB8", "Rx8"), EditFields, group("P27", 31),
           std::array{button("D1", "P27", 34, 3, 105, "Darstellung")}, Animation, RadioButtons,
           CheckBoxes, Results, Description, TablePanel, std::array{practiceButton()}, PracticeTask,
           std::array{hidden(panel("P36", "P33", Dock::Top, 96, clPanelGrey, 12))},
           sliderRow("P36", 0, "L22", "L23", "TB9", "s17"),
           sliderRow("P36", 48, "L24", "L25", "TB10", "s18"), PracticeButtons, PracticeSeries,
           PracticeFeedback);

// The strings must match the table exactly, including case, as in rx2 beside Rx1. A control added
// to Inventory is not in this order until it is named here too.
constexpr auto TabOrder = std::to_array<std::string_view>(
    {"TB1", "s13",       "TB2", "s15",  "TB3", "Rx3", "TB4", "Rx4", "TB6", "Rx5", "TB7", "Rx6",
     "TB8", "Rx8",       "E1",  "E2",   "E3",  "E4",  "D1",  "Rx1", "rx2", "D2",  "r1",  "R2",
     "R3",  "R4",        "R5",  "R6",   "r7",  "CB1", "CB2", "CB3", "CB4", "CB5", "CB6", "CB7",
     "LB2", "TB9",       "s17", "TB10", "s18", "D5",  "D6",  "E5",  "D7",  "Co4", "Co5", "Co6",
     "D8",  "PaintBox1", "SG1", "D3",   "S16", "S10", "S14", "D4"});

}  // namespace

// The table has static storage, so ControlModel can keep this span for its whole life without
// copying the rows.
std::span<const ControlDesign> controlInventory() {
    return Inventory;
}

std::span<const std::string_view> tabOrder() {
    return TabOrder;
}

}  // namespace vs
