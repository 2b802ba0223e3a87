#pragma once

#include "core/controls/controldesign.h"
#include "core/controls/controlstate.h"

class QWidget;

namespace vs {

// The Qt widget of one control, as designed: its kind of widget, object name, font, colours,
// glyph and the settings the lesson never changes. Placing it is the caller's business.
QWidget* createControl(const ControlDesign& design, QWidget* parent);

// Makes a control's widget show its state: visibility, caption, place and size, check state,
// range and position, items. Only what differs is written, so an unchanged state costs
// nothing and raises no signal.
void applyControlState(QWidget* widget, const ControlDesign& design, const ControlState& state);

}  // namespace vs
