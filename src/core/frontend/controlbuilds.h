#pragma once

#include "core/controls/controlmodel.h"

namespace vs {

// Which controls a front end has as widgets (or page elements) at a moment. A control is built
// when it comes to show, with its parents, so that the many controls of other lessons that
// this lesson keeps hidden never become widgets; the drawing's paint box comes first (the
// first frame needs nothing else). One panel is built ahead of showing (windowParts()'s
// aheadPanel), once the first frame is on the screen, with everything that will show inside
// it along with it, so that showing it later costs nothing.

// Visible, and so are all its parents: build it now.
bool buildsNow(const ControlModel& model, int index);

// The panel built ahead, or a control inside it that shows once the panel does.
bool buildsAhead(const ControlModel& model, int index);

// Where a built control stands among its built siblings, so that the Tab key visits the
// controls in the lesson's order (tabOrder()): the first place in that order of the control
// or of a control inside it. Controls outside the order (and out-of-range places) rank after
// all others; ties go by inventory order.
int tabRank(int index);

}  // namespace vs
