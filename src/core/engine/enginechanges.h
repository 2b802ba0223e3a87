#pragma once

#include <span>

#include "core/table/tableplaces.h"

namespace vs {

// What the lesson engine changed since a front end last looked: the front end redraws, updates
// and tells the system only these.
struct EngineChanges {
    bool frame = false;   // Darstellung ran: a new frame is due
    bool cursor = false;  // the cursor over the paper
    bool timer = false;   // the animation timer's interval
    bool helpContext = false;
    bool clipboard = false;  // "Tabelle kopieren" left a text for the clipboard
    bool error = false;      // an error message waits to be shown
    bool tableRowCount = false;
    bool tableLook = false;     // which of the table's cells the pupil may type into
    bool announcement = false;  // a text waits to be said by a screen reader
    bool layout = false;  // a control's place, size or visibility: the window's layout changed
    std::span<const int> controls;     // places in the control model
    std::span<const TableCell> cells;  // table cells whose text changed

    bool any() const {
        return frame || cursor || timer || helpContext || clipboard || error || tableRowCount ||
               tableLook || announcement || !controls.empty() || !cells.empty();
    }
};

}  // namespace vs
