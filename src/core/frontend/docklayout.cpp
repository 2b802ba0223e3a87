#include "core/frontend/docklayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/frontend/controlfamily.h"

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

    // The box of a child docked to `dock` with `state`'s extent; the room shrinks by it.
    ControlBox take(Dock dock, const ControlState& state) {
        const auto across = [](int size, int limit) { return std::clamp(size, 0, limit); };
        switch (dock) {
            case Dock::Top: {
                const int h = across(state.height, height());
                top += h;
                return {left, top - h, width(), h};
            }
            case Dock::Bottom: {
                const int h = across(state.height, height());
                bottom -= h;
                return {left, bottom, width(), h};
            }
            case Dock::Left: {
                const int w = across(state.width, width());
                left += w;
                return {left - w, top, w, height()};
            }
            case Dock::Right: {
                const int w = across(state.width, width());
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

ControlBox ownBox(const ControlState& state) {
    return {state.left, state.top, state.width, state.height};
}

bool isPlace(const ControlModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.size();
}

// Calls `placed(child, box)` for each visible docked child of `parent`, in the order they
// take their room, until it returns true.
template <typename Placed>
void dockChildren(const ControlModel& model, int parent, BoxSize area, Placed&& placed) {
    Room room{0, 0, area.width, area.height};
    const std::span<const int> children = childrenOf(parent);
    for (const Dock pass : DockPasses) {
        for (const int child : children) {
            const ControlState& state = model.state(child);
            if (model.design(child).dock == pass && state.visible &&
                placed(child, room.take(pass, state))) {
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
        return ownBox(state);
    }
    ControlBox found;
    if (state.visible) {
        dockChildren(model, parentOf(control), area, [&found, control](int child, ControlBox box) {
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
    const std::size_t count = std::min(model.size(), boxes.size());
    for (const int root : childrenOf(ControlModel::None)) {
        if (static_cast<std::size_t>(root) < count) {
            const ControlState& state = model.state(root);
            boxes[static_cast<std::size_t>(root)] = {state.left, state.top, client.width,
                                                     client.height};
        }
    }
    // A parent comes before its children: its box is in place when their turn comes.
    for (std::size_t parent = 0; parent < count; ++parent) {
        const std::span<const int> children = childrenOf(static_cast<int>(parent));
        if (children.empty()) {
            continue;
        }
        for (const int child : children) {
            if (static_cast<std::size_t>(child) < count) {
                boxes[static_cast<std::size_t>(child)] = model.design(child).dock == Dock::None
                                                             ? ownBox(model.state(child))
                                                             : ControlBox{};
            }
        }
        const ControlBox& area = boxes[parent];
        dockChildren(model, static_cast<int>(parent), {area.width, area.height},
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
