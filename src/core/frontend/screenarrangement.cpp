#include "core/frontend/screenarrangement.h"

#include <algorithm>

#include "core/controls/controlinventory.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/fingerplaces.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

// A screen larger than this is taken as this large, so that sums of sizes stay far within int.
constexpr int LargestScreen = 1 << 20;

int columnWidth(const ControlModel& model, bool fingerSized) {
    const int designed = model.state(windowParts().controlColumn).width;
    return fingerSized ? std::max(designed, FingerColumnWidth) : designed;
}

// The room the column's groups that show take, stacked from its top.
int groupsHeight(const ControlModel& model, bool fingerSized) {
    const int column = windowParts().controlColumn;
    int height = dockedExtent(model, column).height;
    if (fingerSized) {
        for (const int group : childrenOf(column)) {
            if (model.state(group).visible) {
                height += fingerGrowth(model, group);
            }
        }
    }
    return height;
}

// The room all groups of a column can take, shown or not: practice shows its sliders' group for
// one kind of task only, and the drawing must not change its size from one task to the next.
int allGroupsHeight(const ControlModel& model, int column) {
    int height = 0;
    for (const int group : childrenOf(column)) {
        const Dock dock = model.design(group).dock;
        if (dock == Dock::Top || dock == Dock::Bottom) {
            height += std::max(model.state(group).height, 0);
        }
    }
    return height;
}

// The strips along the window's top and bottom, between which the column and the drawing
// stand.
int stripsHeight(const ControlModel& model) {
    return dockedExtent(model, parentOf(windowParts().controlColumn)).height;
}

}  // namespace

ScreenArrangement designedArrangement(const ControlModel& model, BoxSize client) {
    return {.client = client,
            .column = ColumnPlace::Beside,
            .columnExtent = columnWidth(model, false),
            .fingerSized = false,
            .practiceExtent = columnWidth(model, false)};
}

ScreenArrangement arrangeForScreen(const ControlModel& model, BoxSize screen, Pointer pointer) {
    const bool fingerSized = pointer == Pointer::Finger;
    const BoxSize seen{std::clamp(screen.width, 0, LargestScreen),
                       std::clamp(screen.height, 0, LargestScreen)};
    const int width = columnWidth(model, fingerSized);
    ScreenArrangement arrangement{.client = seen,
                                  .column = ColumnPlace::Beside,
                                  .columnExtent = width,
                                  .fingerSized = fingerSized,
                                  .practiceExtent = width};
    if (seen.width >= DesignedClientWidth) {
        arrangement.client.height = std::max(seen.height, DesignedClientHeight);
        return arrangement;
    }
    const WindowParts& parts = windowParts();
    const int strips = stripsHeight(model);
    const int columnHeight = groupsHeight(model, fingerSized) + DescriptionRoom;
    const int practiceHeight = allGroupsHeight(model, parts.practiceColumn) + FeedbackRoom;
    arrangement.client.width = std::max(seen.width, MinimumClientWidth);
    const int drawingWidthBeside = arrangement.client.width - arrangement.columnExtent;
    if (drawingWidthBeside >= seen.height - strips) {
        arrangement.client.height =
            std::max(seen.height, strips + std::max(columnHeight, practiceHeight));
        return arrangement;
    }
    arrangement.column = ColumnPlace::Below;
    arrangement.columnExtent = columnHeight;
    arrangement.practiceExtent = std::max(columnHeight, practiceHeight);
    const int drawingHeight = std::max(seen.height - strips - columnHeight, MinimumDrawingHeight);
    const bool practising = model.state(parts.practiceColumn).visible;
    arrangement.client.height =
        strips + drawingHeight + (practising ? arrangement.practiceExtent : columnHeight);
    return arrangement;
}

}  // namespace vs
