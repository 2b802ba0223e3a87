/*
 * Computes the position a key asks for in 64 bits and clamps it to the range at the end, so a step
 * past an end lands on that end.
 */
#include "core/frontend/trackbarkeys.h"

#include <algorithm>
#include <cstdint>

namespace vs {

std::optional<int> trackBarKey(const KeyPress& key, int position, const TrackBarRange& range) {
    if (key.alt || key.meta) {
        return std::nullopt;
    }
    const std::int64_t at = position;
    const std::int64_t line = std::max(range.lineStep, 1);
    // With a line step of 5 and a page size of 4 a page is 20 positions: PageUp from 95 aims at
    // 115 and a maximum of 100 holds it.
    const std::int64_t page = std::int64_t{range.pageSize} * line;
    std::int64_t target = 0;
    switch (key.key) {
        case Key::Left:
        case Key::Down:
            target = at - line;
            break;
        case Key::Right:
        case Key::Up:
            target = at + line;
            break;
        case Key::PageUp:
            target = at + page;
            break;
        case Key::PageDown:
            target = at - page;
            break;
        case Key::Home:
            target = range.minimum;
            break;
        case Key::End:
            target = range.maximum;
            break;
        default:
            return std::nullopt;
    }
    const std::int64_t low = range.minimum;
    // std::clamp needs low <= high; a reversed range shrinks to its minimum.
    const std::int64_t high = std::max(range.minimum, range.maximum);
    return static_cast<int>(std::clamp(target, low, high));
}

}  // namespace vs
