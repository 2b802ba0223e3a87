#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/controldesign.h"
#include "core/controls/controlstate.h"

namespace vs {

// A plain model of every named control of the window: its design and what the lesson has
// changed of it since. Controls are addressed by their names ("TB1", "L7", "P19", ...) or by
// their place in the inventory; a name the window does not know is ignored. Every change is
// recorded, so a front end asks which controls changed since it last looked and updates only
// those. The setters follow the behaviour the lesson expects of the controls: a track bar
// clamps its position to its range, a radio button deselects the others of its group. They
// report whether the state really changed; what a change sets off (a click handler, a slider
// handler) is the caller's business.
class ControlModel {
public:
    ControlModel();

    static constexpr int None = -1;

    std::size_t size() const { return m_designs.size(); }
    // The place of a control in the inventory, None for an unknown or empty name.
    int indexOf(std::string_view name) const;
    bool isPlace(int index) const;
    // A place or a name that no control has throws std::out_of_range.
    const ControlDesign& design(int index) const;
    const ControlState& state(int index) const;
    const ControlState& state(std::string_view name) const;

    // Visible, and so are all its parents; false for a control that does not exist.
    bool isShowing(std::string_view name) const;
    bool isShowing(int index) const;

    bool setCaption(std::string_view name, std::string_view caption);
    bool setVisible(std::string_view name, bool visible);
    bool setHeight(std::string_view name, int height);
    bool setLeftAndWidth(std::string_view name, int left, int width);
    bool setChecked(std::string_view name, bool checked);
    // Track bars: a range that excludes the position moves it inside; a minimum above the
    // maximum raises the maximum to it and a maximum below the minimum lowers the minimum.
    // Spin edits take the same rules for their value. Each reports whether the position
    // changed.
    bool setMinimum(std::string_view name, int value);
    bool setMaximum(std::string_view name, int value);
    bool setFrequency(std::string_view name, int value);
    // A track bar's line step, at least 1.
    bool setLineStep(std::string_view name, int value);
    bool setPosition(std::string_view name, int value);
    bool setItemIndex(std::string_view name, int index);
    void setItems(std::string_view name, std::span<const std::string_view> items);
    void clearItems(std::string_view name);
    void appendItem(std::string_view name, std::string_view item);

    // The controls changed since the last clearChanges(), each once, in the order of their
    // first change.
    std::span<const int> changed() const { return m_changed; }
    // Whether a control's place, size or visibility changed since the last clearChanges():
    // only then does the window's layout change. A caption, a position or a check mark
    // leaves every box where it is.
    bool placesChanged() const { return m_placesChanged; }
    void clearChanges();

private:
    template <typename Edit>
    bool change(std::string_view name, Edit&& edit);
    bool setRange(std::string_view name, int minimum, int maximum);
    void touch(int index);

    std::span<const ControlDesign> m_designs;
    std::vector<ControlState> m_states;
    std::vector<int> m_changed;
    std::vector<bool> m_isChanged;
    bool m_placesChanged = false;
};

}  // namespace vs
