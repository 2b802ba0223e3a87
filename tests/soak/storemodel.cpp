/*
 * Replays mouse, slider, animation, resize and table input on a plain point store and derives the
 * texts the coordinate table must show. Points are kept in pixels without the horizontal view
 * shift, so mouse input has xShift subtracted on its way in, and the table shows each point's
 * distance from origin in units of 50 pixels. Methods that change points, count or slider
 * positions finish by rebuilding the cells, which expectedCell then only reads. A reset has to
 * come first, since origin and xShift start at zero.
 */
#include "storemodel.h"

#include <algorithm>
#include <cstdlib>

#include "core/scene/numbertext.h"

namespace vs::soak {
namespace {

constexpr int Tolerance = 5;  // a point is hit when both distances are below this

std::string unitText(std::int64_t from, std::int64_t to) {
    return FormatNumber(1, 5, static_cast<double>(to - from) / 50.0);
}

// Place p (1..15) in the table: column group (p - 1) div 5, row (p - 1) mod 5 + 1.
std::pair<int, int> place(int p) {
    return {3 * ((p - 1) / 5), (p - 1) % 5 + 1};
}

}  // namespace

void StoreModel::reset(int paintBoxWidth, int paintBoxHeight, int panelWidth) {
    ++tally.resets;
    running = false;
    scale = std::min(paintBoxWidth / 400.0, paintBoxHeight / 400.0);
    // The smaller ratio decides: a 600 by 400 paint box gives scale 1.0 and origin 200.
    origin = ClampRound(200.0L * static_cast<long double>(scale));
    // Integer division keeps the shift a multiple of 50: panel width 790 and origin 200 give 195 /
    // 50 * 50 = 150.
    xShift = (panelWidth / 2 - origin) / 50 * 50;
    count = 0;
    points.fill(PixelPoint{});
    points[0] = PixelPoint{origin, origin};
    refreshTable();
}

std::optional<int> StoreModel::pointAt(int x, int y) const {
    std::optional<int> hit;
    for (int slot = 0; slot <= count; ++slot) {
        const PixelPoint& p = points[static_cast<std::size_t>(slot)];
        if (std::llabs(static_cast<long long>(x) - p.x - xShift) < Tolerance &&
            std::llabs(static_cast<long long>(y) - p.y) < Tolerance) {
            // The search goes on after a hit, so the highest slot wins where points overlap, and
            // the origin handle in slot 0 yields to any point.
            hit = slot;
        }
    }
    return hit;
}

bool StoreModel::isOverPoint(int x, int y) const {
    return pointAt(x, y).has_value();
}

void StoreModel::press(Button button, int x, int y) {
    const std::optional<int> hit = pointAt(x, y);
    if (hit) {
        selected = *hit;
        if (button == Button::Left) {
            dragging = true;
            ++(selected == 0 ? tally.originGrabbed : tally.grabbed);
        } else if (button == Button::Right && selected != 0) {
            ++tally.deleted;
            // The last pass reads slot MaxPoints + 1, so the array needs that spare slot behind
            // the eighth point.
            for (int k = selected; k <= MaxPoints; ++k) {
                points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k + 1)];
            }
            --count;
        }
    } else if (button == Button::Left && count == MaxPoints) {
        ++tally.refused;
    } else if (button == Button::Left) {
        ++tally.added;
        ++count;
        // Placing a point neither selects it nor starts a drag; a second left press has to grab
        // it.
        points[static_cast<std::size_t>(count)] = PixelPoint{x - xShift, y};
    }
    refreshTable();
}

void StoreModel::move(int x, int y) {
    if (dragging) {
        ++tally.dragMoves;
        // Dragging slot 0 moves only the handle: origin stays, and with it the texts of the other
        // points.
        points[static_cast<std::size_t>(selected)] = PixelPoint{x - xShift, y};
        refreshTable();
    }
}

void StoreModel::release() {
    dragging = false;
}

void StoreModel::readBack(const std::array<std::string, MaxPoints + 1>& xTexts,
                          const std::array<std::string, MaxPoints + 1>& yTexts) {
    ++tally.readBacks;
    const auto before = points;
    const int countBefore = count;
    count = 0;
    const auto o = static_cast<long double>(origin);
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // In extended precision, as the lesson's arithmetic has it.
        points[slot] = PixelPoint{ClampRound(o + 50.0L * ParseNumber(xTexts[slot])),
                                  ClampRound(o - 50.0L * ParseNumber(yTexts[slot]))};
        if (!xTexts[slot].empty()) {
            // The last filled x text sets the count, so gaps count too: x texts in places 1 and 3
            // alone give 3.
            count = k;
        }
    }
    if (count != countBefore || points != before) {
        ++tally.readBacksChanging;
    }
    refreshTable();
}

void StoreModel::setSlider(bool vertical, int position) {
    (vertical ? vShift : hShift) = std::clamp(position, SliderMin, SliderMax);
    refreshTable();
}

void StoreModel::tick() {
    const int position = cb1 ? vShift : hShift;
    const int next = direction ? position + stepWidth : position - stepWidth;
    ++tally.ticks;
    // Reaching a limit already turns the direction: from 399 with step 3, next is 402, the slider
    // is clamped to 400, and the following tick gives 397.
    if (next >= SliderMax || next <= SliderMin) {
        ++tally.reversals;
        direction = !direction;
    }
    setSlider(cb1, next);
}

std::string StoreModel::expectedCell(int column, int row) const {
    if (column < 0 || column >= Columns || row < 1 || row >= MostRows) {
        return {};
    }
    return m_cells[static_cast<std::size_t>(row * Columns + column)];
}

void StoreModel::writeEntry(int column, int row, const std::string& label, PixelPoint p) {
    const auto at = static_cast<std::size_t>(row * Columns + column);
    m_cells[at] = label;
    m_cells[at + 1] = unitText(origin, p.x);
    m_cells[at + 2] = unitText(p.y, origin);
}

// Points k take place k, their images place k + 8; the image of the eighth point, which has
// no place of its own, goes into the extra row under the image of the seventh.
void StoreModel::refreshTable() {
    // Cleared first, or the entries of removed points would remain.
    for (std::string& cell : m_cells) {
        cell.clear();
    }
    for (int k = 1; k <= count; ++k) {
        const PixelPoint p = points[static_cast<std::size_t>(k)];
        const std::string letter(1, static_cast<char>('A' + k - 1));
        const auto [column, row] = place(k);
        writeEntry(column, row, letter, p);
        const PixelPoint image{p.x + hShift, p.y - vShift};
        // Point 3 has its image at place 11, column 6, row 1. Place 16 would give column 9, one
        // past the last.
        const auto [imageColumn, imageRow] = k == MaxPoints ? std::pair{6, 6} : place(k + 8);
        writeEntry(imageColumn, imageRow, letter + "'", image);
    }
}

}  // namespace vs::soak
