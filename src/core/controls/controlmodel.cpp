/*
 * Keeps a changeable state beside every row of the designed inventory and notes which rows have
 * changed. m_designs, m_states and m_isChanged run in parallel, so one index means the same
 * control in all three. A setter looks the name up, edits the state and, on a change, calls
 * touch(); those for visibility, height, left and width also raise m_placesChanged. A front end
 * reads changed() and placesChanged() and then calls clearChanges(), which starts the next round.
 */
#include "core/controls/controlmodel.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/controls/controlinventory.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

// The fields checked, frequency, lineStep and itemIndex are not taken from the design and start at
// the defaults of ControlState. Texts are translated once, here.
ControlState designedState(const ControlDesign& design) {
    ControlState state;
    state.visible = design.visible;
    // The design is German; the window shows it in the chosen language.
    state.caption.assign(lessonText(design.caption));
    state.left = design.left;
    state.top = design.top;
    state.width = design.width;
    state.height = design.height;
    state.minimum = design.minimum;
    state.maximum = design.maximum;
    state.position = design.position;
    for (const std::string_view item : design.items) {
        state.items.emplace_back(lessonText(item));
    }
    return state;
}

}  // namespace

ControlModel::ControlModel() : m_designs(controlInventory()) {
    m_states.reserve(m_designs.size());
    for (const ControlDesign& design : m_designs) {
        m_states.push_back(designedState(design));
    }
    m_isChanged.assign(m_designs.size(), false);
    // Each control is listed at most once, so the list never outgrows this space, and a later
    // push_back does not leave a span from changed() dangling.
    m_changed.reserve(m_designs.size());
}

int ControlModel::indexOf(std::string_view name) const {
    // The inventory has a nameless panel. Without this test the root's empty parent would match
    // it, and isShowing() would circle from there through P30, P17, P7 and P5 without end.
    if (name.empty()) {
        return None;
    }
    for (std::size_t i = 0; i < m_designs.size(); ++i) {
        if (m_designs[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return None;
}

bool ControlModel::isPlace(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_designs.size();
}

// A place or name that no control has is a fault of the caller, never a control to guess.
const ControlDesign& ControlModel::design(int index) const {
    if (!isPlace(index)) {
        throw std::out_of_range("no control at place " + std::to_string(index));
    }
    return m_designs[static_cast<std::size_t>(index)];
}

const ControlState& ControlModel::state(int index) const {
    if (!isPlace(index)) {
        throw std::out_of_range("no control at place " + std::to_string(index));
    }
    return m_states[static_cast<std::size_t>(index)];
}

const ControlState& ControlModel::state(std::string_view name) const {
    const int index = indexOf(name);
    if (index == None) {
        throw std::out_of_range("no control named \"" + std::string(name) + "\"");
    }
    return m_states[static_cast<std::size_t>(index)];
}

bool ControlModel::isShowing(std::string_view name) const {
    return isShowing(indexOf(name));
}

bool ControlModel::isShowing(int index) const {
    if (!isPlace(index)) {
        return false;
    }
    // Parents come before their children, and nesting is shallow.
    while (index != None) {
        // For example, CB7 is itself visible, but as designed its parent P15 is not, so the answer
        // is false after one step up.
        if (!state(index).visible) {
            return false;
        }
        index = indexOf(design(index).parent);
    }
    return true;
}

void ControlModel::touch(int index) {
    const auto at = static_cast<std::size_t>(index);
    // The flag saves a search of the list and keeps a control at the place of its first change.
    // The index is not checked here; callers pass only those they have looked up.
    if (!m_isChanged[at]) {
        m_isChanged[at] = true;
        m_changed.push_back(index);
    }
}

void ControlModel::clearChanges() {
    // The flags go first, while the list still names them. A flag left set would make touch() skip
    // that control from then on.
    for (const int index : m_changed) {
        m_isChanged[static_cast<std::size_t>(index)] = false;
    }
    m_changed.clear();
    m_placesChanged = false;
}

namespace {

template <typename Field, typename Value>
bool assign(Field& field, const Value& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

// Finds the control, lets `edit` change its state and records the change when `edit` reports
// one. Unknown names change nothing.
template <typename Edit>
bool ControlModel::change(std::string_view name, Edit&& edit) {
    const int index = indexOf(name);
    if (index == None || !edit(m_states[static_cast<std::size_t>(index)])) {
        return false;
    }
    touch(index);
    return true;
}

bool ControlModel::setCaption(std::string_view name, std::string_view caption) {
    return change(name, [caption](ControlState& s) {
        if (s.caption == caption) {
            return false;
        }
        s.caption.assign(caption);
        return true;
    });
}

bool ControlModel::setVisible(std::string_view name, bool visible) {
    const bool changed =
        change(name, [visible](ControlState& s) { return assign(s.visible, visible); });
    // Keeps an earlier change: a later call that changes nothing must not take it back.
    m_placesChanged = m_placesChanged || changed;
    return changed;
}

bool ControlModel::setHeight(std::string_view name, int height) {
    const bool changed =
        change(name, [height](ControlState& s) { return assign(s.height, std::max(height, 0)); });
    m_placesChanged = m_placesChanged || changed;
    return changed;
}

bool ControlModel::setLeftAndWidth(std::string_view name, int left, int width) {
    const bool changed = change(name, [left, width](ControlState& s) {
        // Two statements, because a single || would skip the width whenever left had changed.
        const bool moved = assign(s.left, left);
        const bool sized = assign(s.width, std::max(width, 0));
        return moved || sized;
    });
    m_placesChanged = m_placesChanged || changed;
    return changed;
}

bool ControlModel::setChecked(std::string_view name, bool checked) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    const ControlDesign& d = design(index);
    // A selected radio button is deselected only by selecting another of its group.
    if (d.kind == ControlKind::RadioButton && !checked) {
        return false;
    }
    if (!assign(m_states[static_cast<std::size_t>(index)].checked, checked)) {
        return false;
    }
    touch(index);
    // The new button is recorded before the one it replaces: with r1 selected, choosing R2 lists
    // R2, then r1. The return value speaks only for the new one.
    if (d.kind == ControlKind::RadioButton) {
        for (std::size_t i = 0; i < m_designs.size(); ++i) {
            const ControlDesign& other = m_designs[i];
            if (other.kind == ControlKind::RadioButton && other.parent == d.parent &&
                static_cast<int>(i) != index && m_states[i].checked) {
                m_states[i].checked = false;
                touch(static_cast<int>(i));
            }
        }
    }
    return true;
}

// The range rules of a track bar: a new minimum above the maximum raises the maximum, a new
// maximum below the minimum lowers the minimum, and the position moves inside. True when the
// position moved; the change of the range alone is recorded too.
bool ControlModel::setRange(std::string_view name, int minimum, int maximum) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    const bool ranged = assign(s.minimum, minimum);
    const bool widened = assign(s.maximum, maximum);
    // std::clamp needs a minimum no greater than the maximum, which setMinimum() and setMaximum()
    // ensure before they call this.
    const bool moved = assign(s.position, std::clamp(s.position, s.minimum, s.maximum));
    if (ranged || widened || moved) {
        touch(index);
    }
    return moved;
}

bool ControlModel::setMinimum(std::string_view name, int value) {
    const int index = indexOf(name);
    // From a range of 0 to 10 with position 3, a minimum of 12 gives the range 12 to 12 and
    // position 12.
    return index != None && setRange(name, value, std::max(state(index).maximum, value));
}

bool ControlModel::setMaximum(std::string_view name, int value) {
    const int index = indexOf(name);
    return index != None && setRange(name, std::min(state(index).minimum, value), value);
}

bool ControlModel::setFrequency(std::string_view name, int value) {
    return change(name,
                  [value](ControlState& s) { return assign(s.frequency, std::max(value, 0)); });
}

bool ControlModel::setLineStep(std::string_view name, int value) {
    return change(name,
                  [value](ControlState& s) { return assign(s.lineStep, std::max(value, 1)); });
}

bool ControlModel::setPosition(std::string_view name, int value) {
    return change(name, [value](ControlState& s) {
        // The range must be set first: 50 in a range of 0 to 10 becomes 10, and raising the
        // maximum later does not bring 50 back.
        return assign(s.position, std::clamp(value, s.minimum, s.maximum));
    });
}

bool ControlModel::setItemIndex(std::string_view name, int index) {
    return change(name, [index](ControlState& s) {
        const int count = static_cast<int>(s.items.size());
        // An index outside the list clears the choice: with three items, 3 gives -1.
        return assign(s.itemIndex, index >= 0 && index < count ? index : -1);
    });
}

void ControlModel::setItems(std::string_view name, std::span<const std::string_view> items) {
    // Nothing is compared, so setting the same items again counts as a change too. The old index
    // could now name another item, so the choice is dropped.
    change(name, [items](ControlState& s) {
        s.items.assign(items.begin(), items.end());
        s.itemIndex = -1;
        return true;
    });
}

void ControlModel::clearItems(std::string_view name) {
    change(name, [](ControlState& s) {
        // An empty list already has itemIndex -1, so there is nothing to reset.
        if (s.items.empty()) {
            return false;
        }
        s.items.clear();
        s.itemIndex = -1;
        return true;
    });
}

void ControlModel::appendItem(std::string_view name, std::string_view item) {
    change(name, [item](ControlState& s) {
        // Adding at the end moves no item, so itemIndex stays right.
        s.items.emplace_back(item);
        return true;
    });
}

}  // namespace vs
