/*
 * Checks the table of controls for consistency in itself and with the lesson's lists that refer to
 * controls by name. Each test walks controlInventory() in its stored order, which two of them
 * treat as part of the design.
 */
#include "core/controls/controlinventory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/controls/sliderrows.h"
#include "core/lesson/visibilitymask.h"

namespace vs {
namespace {

TEST(ControlInventoryTest, NamesAreUniqueAndParentsComeFirst) {
    std::set<std::string_view> seen;
    for (const ControlDesign& control : controlInventory()) {
        // The parent is looked up before the control's own name is added, so a control that names
        // itself as parent fails too. Controls without a name are left out of the uniqueness
        // check.
        if (!control.parent.empty()) {
            EXPECT_TRUE(seen.contains(control.parent))
                << control.name << " before its parent " << control.parent;
        }
        if (!control.name.empty()) {
            EXPECT_TRUE(seen.insert(control.name).second) << "twice: " << control.name;
        }
    }
    EXPECT_EQ(controlInventory().front().name, "P5") << "the root fills the window";
}

// Every control the lesson addresses by name must exist: the mask's groups, the slider rows,
// the Tab order.
TEST(ControlInventoryTest, EveryNameTheLessonUsesExists) {
    std::set<std::string_view> names;
    for (const ControlDesign& control : controlInventory()) {
        names.insert(control.name);
    }
    for (const MaskGroup& group : maskGroups()) {
        EXPECT_TRUE(names.contains(group.group)) << group.group;
    }
    for (const SliderRow& row : sliderRows()) {
        for (const std::string_view name :
             {row.trackBar, row.valueLabel, row.captionLabel, row.spinButton}) {
            EXPECT_TRUE(names.contains(name)) << name;
        }
    }
    for (const std::string_view name : tabOrder()) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

// The column's groups stack in this order from the top, under the spacer P22.
TEST(ControlInventoryTest, ColumnGroupsStackInTheirDesignedOrder) {
    std::string order;
    for (const ControlDesign& control : controlInventory()) {
        if (control.parent == "P17") {
            // A star marks a control docked to fill, so the expected text pins both the order and
            // which control takes the remaining space: P30 alone, at the end.
            order += std::string(control.name) + (control.dock == Dock::Fill ? "*" : "") + " ";
        }
    }
    EXPECT_EQ(order, "P22 P23 P24 P21 P20 P25 P27 P28 P13 P19 P15 P29 P30* ");
}

}  // namespace
}  // namespace vs
