/*
 * Works out where the title and a front end's own button fit in the title strip. The strip's
 * laid-out children narrow the caption's room from both ends, each child counting for the end it
 * keeps to. The boxes are indexed by control number, so they must cover the model's controls.
 */
#include "core/frontend/titlestrip.h"

#include <algorithm>

#include "core/controls/controlinventory.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

const ControlBox& boxAt(std::span<const ControlBox> boxes, int control) {
    return boxes[static_cast<std::size_t>(control)];
}

}  // namespace

bool keepsToStripEnd(const ControlModel& model, int control) {
    return model.state(control).left >= DesignedClientWidth / 2;
}

TitleStripRoom titleStripRoom(const ControlModel& model, const ScreenArrangement& arrangement,
                              std::span<const ControlBox> boxes) {
    const WindowParts& parts = windowParts();
    const int width = boxAt(boxes, parts.titleStrip).width;
    const ControlBox& practice = boxAt(boxes, parts.practiceButton);
    TitleStripRoom room{0, width, practice.left + practice.width + TitleStripGap};
    if (width >= DesignedClientWidth) {
        return room;
    }
    int left = 0;
    int right = width;
    for (const int child : childrenOf(parts.titleStrip)) {
        // A hidden or docked child takes no room from the title.
        if (!model.state(child).visible || model.design(child).dock != Dock::None) {
            continue;
        }
        const ControlBox& box = boxAt(boxes, child);
        if (keepsToStripEnd(model, child)) {
            right = std::min(right, box.left - TitleStripGap);
        } else {
            left = std::max(left, box.left + box.width + TitleStripGap);
        }
    }
    if (arrangement.fingerSized) {
        // With the practice button at 4 and 80 wide, the own button starts at 88 and the caption
        // at 116.
        left = std::max(left, room.ownButtonLeft + OwnTitleButtonSize + TitleStripGap);
    }
    room.captionLeft = left;
    // Where both sides meet, the room is empty rather than negative.
    room.captionRight = std::max(left, right);
    return room;
}

}  // namespace vs
