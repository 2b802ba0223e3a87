#include "core/frontend/fingerplaces.h"

#include <algorithm>

#include "core/frontend/controlfamily.h"

namespace vs {
namespace {

// A spin button's halves start this far right of the designed button, clear of the value
// label above the slider's right end...
constexpr int SpinHalvesRight = 8;
// ... and stand 4 pixels below the top of the slider's row, where the designed button stands
// 18 pixels below it.
constexpr int SpinHalvesRaise = 14;
// A spin edit's arrows above and below its number.
constexpr int SpinEditGrowth = 2 * FingerSize;

// How far a control reaches below its designed box when it is finger-sized.
int growthOf(const ControlModel& model, int control) {
    return model.design(control).kind == ControlKind::SpinEdit && model.state(control).visible
               ? SpinEditGrowth
               : 0;
}

}  // namespace

ControlBox fingerBox(const ControlModel& model, int control) {
    if (!model.isPlace(control)) {
        return {};
    }
    const ControlState& own = model.state(control);
    switch (model.design(control).kind) {
        case ControlKind::SpinButton:
            return {own.left + SpinHalvesRight, own.top - SpinHalvesRaise, 2 * FingerSize,
                    FingerSize};
        case ControlKind::SpinEdit:
            return {own.left, own.top, own.width, own.height + SpinEditGrowth};
        default:
            break;
    }
    // Below a grown sibling a control moves down by its growth.
    int down = 0;
    for (const int sibling : childrenOf(parentOf(control))) {
        const ControlState& other = model.state(sibling);
        if (sibling != control && static_cast<long long>(other.top) + other.height <= own.top) {
            down = std::max(down, growthOf(model, sibling));
        }
    }
    return {own.left, own.top + down, own.width, own.height};
}

int fingerGrowth(const ControlModel& model, int panel) {
    int growth = 0;
    for (const int child : childrenOf(panel)) {
        growth = std::max(growth, growthOf(model, child));
    }
    return growth;
}

}  // namespace vs
