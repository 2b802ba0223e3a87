#pragma once

namespace vs {

// The controls a front end treats apart from the others, by their places in the control
// model, so that no front end names a control of the lesson.
struct WindowParts {
    int root = -1;            // the panel tree's root, which fills the window's client area
    int drawingPanel = -1;    // the lesson is set up for its size; a new size resets the scene
    int paintBox = -1;        // the drawing's surface: the frame is shown there, the mouse works
    int titleStrip = -1;      // the strip along the top, where the browser adds its help button
    int controlColumn = -1;   // the column of the sliders and switches beside the drawing
    int practiceColumn = -1;  // practice's column, shown in the control column's place
    int practiceButton = -1;  // "Üben" in the title strip, left of the title
    int aheadPanel = -1;      // built, hidden, once the first frame is shown: one click away
    int firstFocus = -1;      // the control that has the focus when the window opens
};

const WindowParts& windowParts();

}  // namespace vs
