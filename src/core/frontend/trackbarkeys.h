#pragma once

#include <optional>

#include "core/frontend/keypress.h"

namespace vs {

struct TrackBarRange {
    int minimum = 0;
    int maximum = 0;
    int pageSize = 1;
    int lineStep = 1;  // the positions an arrow moves; a page is pageSize of them
};

// The position a key asks of a track bar standing at `position`, held to its range; nullopt
// for a key that is not the bar's. The arrows move one line step (Right and Up add), the page
// keys a page of line steps (PageUp adds), Home and End go to the ends. Shift and Ctrl change
// nothing; with Alt or the meta key held no key is the bar's (they belong to the system). A key the
// bar takes is a scroll action of the pupil, reported also when the position stays.
std::optional<int> trackBarKey(const KeyPress& key, int position, const TrackBarRange& range);

}  // namespace vs
