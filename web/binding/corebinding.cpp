// The JavaScript side's door into the core. For now it carries the number texts (the rule
// every displayed coordinate and every typed table cell goes through) and the coordinate
// table's shape, so that the page shows the core's own answers and builds the table's cells
// from the core's places.
#include <emscripten/bind.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/interaction/tableplaces.h"
#include "core/scene/numbertext.h"

namespace {

// The core's callers pass a width and a number of decimals of at most 255 (its text buffer is
// made for that); a page may pass anything.
constexpr int MaxFormatDigits = 255;

std::string formatNumber(int width, int decimals, double value) {
    return vs::FormatNumber(std::clamp(width, 0, MaxFormatDigits),
                            std::clamp(decimals, 0, MaxFormatDigits), value);
}

double parseNumber(const std::string& text) {
    return vs::ParseNumber(text);
}

std::int32_t parseInteger(const std::string& text) {
    return vs::ParseInteger(text);
}

int tableColumns() {
    return vs::TableColumns;
}

int tableRows() {
    return vs::TableRows;
}

bool isEditableCell(int column, int row) {
    return vs::isEditableCell(column, row);
}

}  // namespace

EMSCRIPTEN_BINDINGS(verschiebung_core) {
    emscripten::function("formatNumber", &formatNumber);
    emscripten::function("parseNumber", &parseNumber);
    emscripten::function("parseInteger", &parseInteger);
    emscripten::function("tableColumns", &tableColumns);
    emscripten::function("tableRows", &tableRows);
    emscripten::function("isEditableCell", &isEditableCell);
}
