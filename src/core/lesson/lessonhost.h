#pragma once

#include <string_view>

#include "core/scene/framegeometry.h"

namespace vs {

// The window as the lesson interpreter sees it. Controls are addressed by their names
// ("TB1", "L7", "P19", ...); a name the window does not know is ignored.
class LessonHost {
public:
    virtual ~LessonHost() = default;

    // Stops the animation's timer and gives D1 and D2 their resting captions
    // ("Darstellung", "Simulation").
    virtual void stopAnimationControls() = 0;
    virtual BoxSize paintBoxSize() const = 0;

    // The caption of a label, panel, check box, radio button or button, or the text of an
    // edit field.
    virtual void setCaption(std::string_view control, std::string_view text) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setHeight(std::string_view control, int height) = 0;
    virtual void setLeftAndWidth(std::string_view control, int left, int width) = 0;
    // Ticks a check box or selects a radio button; when the state really changes, the
    // control's click handler runs, as after a click.
    virtual void setChecked(std::string_view control, bool checked) = 0;

    // Track bars; a position is clamped to the range.
    virtual void setSliderMinimum(std::string_view slider, int value) = 0;
    virtual void setSliderMaximum(std::string_view slider, int value) = 0;
    virtual void setSliderFrequency(std::string_view slider, int value) = 0;
    virtual void setSliderPosition(std::string_view slider, int value) = 0;

    virtual void setHelpContext(int context) = 0;
    virtual void setTableRowCount(int rows) = 0;
    virtual void setTableCell(int column, int row, std::string_view text) = 0;
    virtual void clearMemo() = 0;
    virtual void appendMemoLine(std::string_view line) = 0;

    // Darstellung: draws one complete frame.
    virtual void redraw() = 0;
};

}  // namespace vs
