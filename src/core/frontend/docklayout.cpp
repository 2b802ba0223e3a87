#include "core/frontend/docklayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/controls/controlinventory.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/fingerplaces.h"
#include "core/frontend/titlestrip.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

constexpr std::array DockPasses{Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Fill};

// What is left of a parent's client area while its docked children take their room.
struct Room {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return std::max(right - left, 0); }
    int height() const { return std::max(bottom - top, 0); }

    // The box of a child docked to `dock` with `extent` across that edge; the room shrinks by
    // it.
    ControlBox take(Dock dock, BoxSize extent) {
        const auto across = [](int size, int limit) { return std::clamp(size, 0, limit); };
        switch (dock) {
            case Dock::Top: {
                const int h = across(extent.height, height());
                top += h;
                return {left, top - h, width(), h};
            }
            case Dock::Bottom: {
                const int h = across(extent.height, height());
                bottom -= h;
                return {left, bottom, width(), h};
            }
            case Dock::Left: {
                const int w = across(extent.width, width());
                left += w;
                return {left - w, top, w, height()};
            }
            case Dock::Right: {
                const int w = across(extent.width, width());
                right -= w;
                return {right, top, w, height()};
            }
            case Dock::Fill:
            case Dock::None:
                break;
        }
        return {left, top, width(), height()};
    }
};

bool isPlace(const ControlModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.size();
}

// The controls' docks, extents and own places as an arrangement stands the window: the
// designed ones, but for the control column below the drawing, finger-sized controls and the
// title strip's buttons on a strip narrower than designed.
class Arranged {
public:
    Arranged(const ControlModel& model, const ScreenArrangement& arrangement)
        : m_model(model), m_arrangement(arrangement), m_parts(windowParts()) {}

    const ControlModel& model() const { return m_model; }

    // The control column, or practice's column in its place: both stand where the arrangement
    // puts the column, at its extent, so that the drawing keeps its size (a new size would
    // reset the lesson) when the pupil goes to practise and back.
    bool isColumn(int control) const {
        return control == m_parts.controlColumn || control == m_parts.practiceColumn;
    }

    Dock dockOf(int control) const {
        if (isColumn(control)) {
            return m_arrangement.column == ColumnPlace::Below ? Dock::Bottom : Dock::Right;
        }
        return m_model.design(control).dock;
    }

    // A docked control's width and height, of which its dock takes the one across its edge.
    BoxSize extentOf(int control) const {
        const ControlState& state = m_model.state(control);
        if (control == m_parts.controlColumn) {
            return {m_arrangement.columnExtent, m_arrangement.columnExtent};
        }
        if (control == m_parts.practiceColumn) {
            return {m_arrangement.practiceExtent, m_arrangement.practiceExtent};
        }
        if (m_arrangement.fingerSized) {
            return {state.width, state.height + fingerGrowth(m_model, control)};
        }
        return {state.width, state.height};
    }

    // The box of a control that stands at its own place in a parent `parentWidth` wide.
    ControlBox ownBoxOf(int control, int parentWidth) const {
        const ControlState& state = m_model.state(control);
        ControlBox box = m_arrangement.fingerSized
                             ? fingerBox(m_model, control)
                             : ControlBox{state.left, state.top, state.width, state.height};
        // On a strip narrower than designed, what stands in its right half keeps its distance
        // to the right edge, so that the view switches stay on the screen; the practice button
        // narrows there, leaving the title its room (titlestrip.h).
        const int narrower = parentWidth - DesignedClientWidth;
        if (parentOf(control) == m_parts.titleStrip && narrower < 0) {
            if (keepsToStripEnd(m_model, control)) {
                box.left += narrower;
            } else if (control == m_parts.practiceButton) {
                box.width = std::min(box.width, NarrowPracticeButtonWidth);
            }
        }
        return box;
    }

private:
    const ControlModel& m_model;
    const ScreenArrangement& m_arrangement;
    const WindowParts& m_parts;
};

// Calls `placed(child, box)` for each visible docked child of `parent`, in the order they
// take their room, until it returns true.
template <typename Placed>
void dockChildren(const Arranged& arranged, int parent, BoxSize area, Placed&& placed) {
    const ControlModel& model = arranged.model();
    Room room{0, 0, area.width, area.height};
    const std::span<const int> children = childrenOf(parent);
    for (const Dock pass : DockPasses) {
        for (const int child : children) {
            if (arranged.dockOf(child) == pass && model.state(child).visible &&
                placed(child, room.take(pass, arranged.extentOf(child)))) {
                return;
            }
        }
    }
}

}  // namespace

ControlBox dockedBox(const ControlModel& model, int control, BoxSize area) {
    if (!isPlace(model, control)) {
        return {};
    }
    const ControlState& state = model.state(control);
    if (model.design(control).dock == Dock::None) {
        return {state.left, state.top, state.width, state.height};
    }
    ControlBox found;
    if (state.visible) {
        const ScreenArrangement designed = designedArrangement(model, area);
        dockChildren(Arranged(model, designed), parentOf(control), area,
                     [&found, control](int child, ControlBox box) {
                         if (child != control) {
                             return false;
                         }
                         found = box;
                         return true;
                     });
    }
    return found;
}

void layOutWindow(const ControlModel& model, BoxSize client, std::span<ControlBox> boxes) {
    layOutArranged(model, designedArrangement(model, client), boxes);
}

void layOutArranged(const ControlModel& model, const ScreenArrangement& arrangement,
                    std::span<ControlBox> boxes) {
    const Arranged arranged(model, arrangement);
    const std::size_t count = std::min(model.size(), boxes.size());
    for (const int root : childrenOf(ControlModel::None)) {
        if (static_cast<std::size_t>(root) < count) {
            const ControlState& state = model.state(root);
            boxes[static_cast<std::size_t>(root)] = {
                state.left, state.top, arrangement.client.width, arrangement.client.height};
        }
    }
    // A parent comes before its children: its box is in place when their turn comes.
    for (std::size_t parent = 0; parent < count; ++parent) {
        const std::span<const int> children = childrenOf(static_cast<int>(parent));
        if (children.empty()) {
            continue;
        }
        const ControlBox& area = boxes[parent];
        for (const int child : children) {
            if (static_cast<std::size_t>(child) < count) {
                boxes[static_cast<std::size_t>(child)] = arranged.dockOf(child) == Dock::None
                                                             ? arranged.ownBoxOf(child, area.width)
                                                             : ControlBox{};
            }
        }
        dockChildren(arranged, static_cast<int>(parent), {area.width, area.height},
                     [boxes, count](int child, ControlBox box) {
                         if (static_cast<std::size_t>(child) < count) {
                             boxes[static_cast<std::size_t>(child)] = box;
                         }
                         return false;
                     });
    }
}

BoxSize dockedExtent(const ControlModel& model, int parent) {
    BoxSize extent;
    for (const int child : childrenOf(parent)) {
        const ControlState& state = model.state(child);
        if (!state.visible) {
            continue;
        }
        switch (model.design(child).dock) {
            case Dock::Top:
            case Dock::Bottom:
                extent.height += std::max(state.height, 0);
                break;
            case Dock::Left:
            case Dock::Right:
                extent.width += std::max(state.width, 0);
                break;
            case Dock::Fill:
            case Dock::None:
                break;
        }
    }
    return extent;
}

bool isCutOff(const ControlBox& box, int parentHeight) {
    return box.top < 0 || static_cast<long long>(box.top) + box.height > parentHeight;
}

}  // namespace vs
