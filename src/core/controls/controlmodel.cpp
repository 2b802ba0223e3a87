#include "core/controls/controlmodel.h"

#include <algorithm>
#include <cstdint>

#include "core/controls/controlinventory.h"

namespace vs {
namespace {

ControlState designedState(const ControlDesign& design) {
    ControlState state;
    state.visible = design.visible;
    state.caption.assign(design.caption);
    state.left = design.left;
    state.top = design.top;
    state.width = design.width;
    state.height = design.height;
    state.minimum = design.minimum;
    state.maximum = design.maximum;
    state.position = design.position;
    for (const std::string_view item : design.items) {
        state.items.emplace_back(item);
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
    m_changed.reserve(m_designs.size());
}

int ControlModel::indexOf(std::string_view name) const {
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

const ControlDesign& ControlModel::design(int index) const {
    return m_designs[static_cast<std::size_t>(index)];
}

const ControlState& ControlModel::state(int index) const {
    return m_states[static_cast<std::size_t>(index)];
}

const ControlState& ControlModel::state(std::string_view name) const {
    return state(indexOf(name));
}

bool ControlModel::isShowing(std::string_view name) const {
    return isShowing(indexOf(name));
}

bool ControlModel::isShowing(int index) const {
    // Parents come before their children, and nesting is shallow.
    while (index != None) {
        if (!state(index).visible) {
            return false;
        }
        index = indexOf(design(index).parent);
    }
    return true;
}

ControlState* ControlModel::find(std::string_view name) {
    const int index = indexOf(name);
    return index == None ? nullptr : &m_states[static_cast<std::size_t>(index)];
}

void ControlModel::touch(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (!m_isChanged[at]) {
        m_isChanged[at] = true;
        m_changed.push_back(index);
    }
}

void ControlModel::clearChanges() {
    for (const int index : m_changed) {
        m_isChanged[static_cast<std::size_t>(index)] = false;
    }
    m_changed.clear();
}

// Each setter finds the control, changes the field and records the change only when the value
// differs.
template <typename Field, typename Value>
static bool assign(Field& field, const Value& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

bool ControlModel::setCaption(std::string_view name, std::string_view caption) {
    const int index = indexOf(name);
    if (index == None || state(index).caption == caption) {
        return false;
    }
    m_states[static_cast<std::size_t>(index)].caption.assign(caption);
    touch(index);
    return true;
}

bool ControlModel::setVisible(std::string_view name, bool visible) {
    const int index = indexOf(name);
    if (index == None || !assign(m_states[static_cast<std::size_t>(index)].visible, visible)) {
        return false;
    }
    touch(index);
    return true;
}

bool ControlModel::setHeight(std::string_view name, int height) {
    const int index = indexOf(name);
    if (index == None ||
        !assign(m_states[static_cast<std::size_t>(index)].height, std::max(height, 0))) {
        return false;
    }
    touch(index);
    return true;
}

bool ControlModel::setLeftAndWidth(std::string_view name, int left, int width) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    const bool moved = assign(s.left, left);
    const bool sized = assign(s.width, std::max(width, 0));
    if (moved || sized) {
        touch(index);
    }
    return moved || sized;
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

bool ControlModel::clampPosition(int index) {
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    return assign(s.position, std::clamp(s.position, s.minimum, s.maximum));
}

bool ControlModel::setMinimum(std::string_view name, int value) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    const bool changed = assign(s.minimum, value) | assign(s.maximum, std::max(s.maximum, value));
    const bool moved = clampPosition(index);
    if (changed || moved) {
        touch(index);
    }
    return moved;
}

bool ControlModel::setMaximum(std::string_view name, int value) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    const bool changed = assign(s.maximum, value) | assign(s.minimum, std::min(s.minimum, value));
    const bool moved = clampPosition(index);
    if (changed || moved) {
        touch(index);
    }
    return moved;
}

bool ControlModel::setFrequency(std::string_view name, int value) {
    const int index = indexOf(name);
    if (index == None ||
        !assign(m_states[static_cast<std::size_t>(index)].frequency, std::max(value, 0))) {
        return false;
    }
    touch(index);
    return true;
}

bool ControlModel::setPosition(std::string_view name, int value) {
    const int index = indexOf(name);
    if (index == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    if (!assign(s.position, std::clamp(value, s.minimum, s.maximum))) {
        return false;
    }
    touch(index);
    return true;
}

bool ControlModel::setItemIndex(std::string_view name, int index) {
    const int at = indexOf(name);
    if (at == None) {
        return false;
    }
    ControlState& s = m_states[static_cast<std::size_t>(at)];
    const int count = static_cast<int>(s.items.size());
    if (!assign(s.itemIndex, index >= 0 && index < count ? index : -1)) {
        return false;
    }
    touch(at);
    return true;
}

void ControlModel::setItems(std::string_view name, std::span<const std::string_view> items) {
    const int index = indexOf(name);
    if (index == None) {
        return;
    }
    ControlState& s = m_states[static_cast<std::size_t>(index)];
    s.items.assign(items.begin(), items.end());
    s.itemIndex = -1;
    touch(index);
}

void ControlModel::clearItems(std::string_view name) {
    if (ControlState* s = find(name); s != nullptr && !s->items.empty()) {
        s->items.clear();
        s->itemIndex = -1;
        touch(indexOf(name));
    }
}

void ControlModel::appendItem(std::string_view name, std::string_view item) {
    if (ControlState* s = find(name)) {
        s->items.emplace_back(item);
        touch(indexOf(name));
    }
}

}  // namespace vs
