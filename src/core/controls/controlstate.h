#pragma once

#include <string>
#include <vector>

namespace vs {

// What the lesson can change of a control while the program runs. Fields that a kind of
// control does not have keep their designed values and mean nothing.
struct ControlState {
    bool visible = true;
    std::string caption;  // label, panel, button, check box, radio button; an edit field's text
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool checked = false;  // check box, radio button
    // track bar: range, tick frequency and position; spin edit: range and value
    int minimum = 0;
    int maximum = 0;
    int frequency = 1;
    int position = 0;
    int lineStep = 1;                // track bar: the positions an arrow key moves it
    int itemIndex = -1;              // drop-down list: the chosen item, -1 for none
    std::vector<std::string> items;  // list box, drop-down list; a memo's lines
};

}  // namespace vs
