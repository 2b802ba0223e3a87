// The window's dock layout on the lesson's control model: the designed window after the
// script, the table shown, a larger window, a window too small for its panels, and the
// engine's paint box taken from the same rule.
#include "core/frontend/docklayout.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/controls/controlinventory.h"
#include "core/engine/lessonengine.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/windowparts.h"
#include "newcount.h"

namespace vs {
namespace {

constexpr BoxSize Designed{DesignedClientWidth, DesignedClientHeight};

class DockLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { engine.FormCreate({857, 672}); }

    const ControlModel& model() const { return engine.controls(); }

    ControlBox boxOf(std::string_view name, BoxSize client = Designed) {
        boxes.assign(model().size(), ControlBox{-7, -7, -7, -7});
        layOutWindow(model(), client, boxes);
        return boxes[static_cast<std::size_t>(model().indexOf(name))];
    }

    LessonEngine engine;
    std::vector<ControlBox> boxes;
};

struct Placed {
    std::string_view name;
    ControlBox box;
};

// The window as the lesson's script leaves it: title strip, drawing, column, the column's
// visible groups stacked from the top, hidden groups without room, the description filling the
// rest, and the controls that stand at their own places.
TEST_F(DockLayoutTest, TheDesignedWindowAfterTheScript) {
    const Placed expected[] = {
        {"P5", {0, 0, 1032, 701}},       {"P7", {0, 0, 1032, 701}},    {"P14", {0, 0, 1032, 27}},
        {"P11", {0, 699, 1032, 2}},      {"P17", {857, 27, 175, 672}}, {"P12", {0, 27, 857, 672}},
        {"PaintBox1", {0, 0, 857, 672}}, {"P18", {0, 0, 0, 0}},        {"P22", {0, 0, 175, 8}},
        {"P23", {0, 8, 175, 48}},        {"P24", {0, 56, 175, 48}},    {"P21", {0, 0, 0, 0}},
        {"P28", {0, 104, 175, 80}},      {"P19", {0, 184, 175, 39}},   {"P15", {0, 223, 175, 26}},
        {"P30", {0, 249, 175, 423}},     {"P16", {0, 0, 175, 24}},     {"P10", {0, 24, 7, 399}},
        {"M2", {7, 24, 160, 399}},       {"TB1", {12, 16, 128, 30}},   {"S16", {952, 2, 24, 24}},
        {"CB2", {16, 20, 153, 17}},
    };
    for (const Placed& control : expected) {
        EXPECT_EQ(boxOf(control.name), control.box) << control.name;
    }
}

TEST_F(DockLayoutTest, TheShownTableTakesItsHeightFromTheDrawingPanelsFoot) {
    engine.checkBoxClicked("CB7", true);
    ASSERT_TRUE(model().isShowing("P18"));
    EXPECT_EQ(boxOf("P12"), (ControlBox{0, 27, 857, 672}));
    EXPECT_EQ(boxOf("PaintBox1"), (ControlBox{0, 0, 857, 554}));
    EXPECT_EQ(boxOf("P18"), (ControlBox{0, 554, 857, 118}));
    EXPECT_EQ(boxOf("SG1"), (ControlBox{12, 6, 661, 105}));
    EXPECT_EQ(engine.paintBoxSize(), (BoxSize{857, 554}));
    engine.checkBoxClicked("CB7", false);
    EXPECT_EQ(engine.paintBoxSize(), (BoxSize{857, 672}));
}

// A maximized window: the drawing and the description take the room, the rest keeps its size.
TEST_F(DockLayoutTest, ALargerWindowGrowsTheFillingPanels) {
    const BoxSize large{1400, 900};
    EXPECT_EQ(boxOf("P12", large), (ControlBox{0, 27, 1225, 871}));
    EXPECT_EQ(boxOf("P17", large), (ControlBox{1225, 27, 175, 871}));
    EXPECT_EQ(boxOf("P14", large), (ControlBox{0, 0, 1400, 27}));
    EXPECT_EQ(boxOf("P30", large), (ControlBox{0, 249, 175, 622}));
}

// Every docked control's box, whatever the client size: inside its parent's box, never
// negative, the same from the one-control question as from the whole layout.
TEST_F(DockLayoutTest, EveryBoxFitsItsParentAndAgreesWithTheOneControlQuestion) {
    engine.checkBoxClicked("CB7", true);
    for (const BoxSize client : {Designed, BoxSize{1920, 1080}, BoxSize{300, 120}, BoxSize{0, 0},
                                 BoxSize{-50, -9}, BoxSize{40, 5000}}) {
        boxes.assign(model().size(), ControlBox{});
        layOutWindow(model(), client, boxes);
        for (std::size_t i = 0; i < model().size(); ++i) {
            const int index = static_cast<int>(i);
            const ControlDesign& design = model().design(index);
            const int parent = parentOf(index);
            if (design.dock == Dock::None || parent == ControlModel::None) {
                continue;
            }
            const ControlBox& area = boxes[static_cast<std::size_t>(parent)];
            const ControlBox& box = boxes[i];
            SCOPED_TRACE(std::string(design.name) + " in " + std::to_string(client.width) + "x" +
                         std::to_string(client.height));
            EXPECT_GE(box.width, 0);
            EXPECT_GE(box.height, 0);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.left + box.width, std::max(area.width, 0));
            EXPECT_LE(box.top + box.height, std::max(area.height, 0));
            EXPECT_EQ(dockedBox(model(), index, {area.width, area.height}), box);
        }
    }
}

TEST_F(DockLayoutTest, AWindowTooSmallForItsPanelsLeavesTheLastOnesNoRoom) {
    const BoxSize tiny{100, 30};
    EXPECT_EQ(boxOf("P14", tiny), (ControlBox{0, 0, 100, 27}));
    EXPECT_EQ(boxOf("P11", tiny), (ControlBox{0, 28, 100, 2}));
    EXPECT_EQ(boxOf("P17", tiny), (ControlBox{0, 27, 100, 1}));
    EXPECT_EQ(boxOf("P12", tiny), (ControlBox{0, 27, 0, 1}));
    EXPECT_EQ(boxOf("PaintBox1", tiny), (ControlBox{0, 0, 0, 1}));
}

TEST_F(DockLayoutTest, PlacesOutsideTheModelHaveNoBoxAndNothingIsWrittenPastTheSpan) {
    EXPECT_EQ(dockedBox(model(), -1, Designed), ControlBox{});
    EXPECT_EQ(dockedBox(model(), static_cast<int>(model().size()), Designed), ControlBox{});
    std::vector<ControlBox> few(8, ControlBox{-1, -1, -1, -1});
    const ControlBox beyond{5, 5, 5, 5};
    few.push_back(beyond);
    layOutWindow(model(), Designed, std::span(few).first(8));
    EXPECT_EQ(few[0], (ControlBox{0, 0, 1032, 701}));
    EXPECT_EQ(few[8], beyond);
}

// The check boxes of the group P19, 39 pixels high in this lesson, below its lower edge.
TEST_F(DockLayoutTest, ControlsBelowTheirGroupsEdgeAreCutOff) {
    const int group = boxOf("P19").height;
    for (const std::string_view seen : {"CB1", "CB2"}) {
        EXPECT_FALSE(isCutOff(boxOf(seen), group)) << seen;
    }
    for (const std::string_view cut : {"CB3", "CB4", "CB5", "CB6"}) {
        EXPECT_TRUE(isCutOff(boxOf(cut), group)) << cut;
    }
    EXPECT_TRUE(isCutOff({0, -1, 10, 10}, 100));
    EXPECT_FALSE(isCutOff({0, 90, 10, 10}, 100));
    EXPECT_TRUE(isCutOff({0, 2147483647, 10, 2147483647}, 100));
}

TEST_F(DockLayoutTest, TheExtentOfADockedFamily) {
    EXPECT_EQ(dockedExtent(model(), model().indexOf("P7")), (BoxSize{175, 29}));
    EXPECT_EQ(dockedExtent(model(), model().indexOf("P17")), (BoxSize{0, 249}));
    engine.checkBoxClicked("CB7", true);
    EXPECT_EQ(dockedExtent(model(), model().indexOf("P12")), (BoxSize{0, 118}));
    EXPECT_EQ(dockedExtent(model(), -3), BoxSize{});
}

// A front end lays out on every change of the controls, an animation's every step among
// them, and asks for the paint box with every frame: neither may take memory from the heap.
TEST_F(DockLayoutTest, LayingOutAndThePaintBoxTakeNoHeapMemory) {
    boxes.assign(model().size(), ControlBox{});
    layOutWindow(model(), Designed, boxes);  // the tree is worked out once, at the first use
    const test::NewCount count;
    layOutWindow(model(), Designed, boxes);
    layOutWindow(model(), {1920, 1080}, boxes);
    const BoxSize paintBox = engine.paintBoxSize();
    const ControlBox drawing = dockedBox(model(), windowParts().drawingPanel, Designed);
    EXPECT_EQ(count.news(), 0);
    EXPECT_EQ(paintBox, (BoxSize{857, 672}));
    EXPECT_EQ(drawing, (ControlBox{0, 27, 857, 672}));
}

}  // namespace
}  // namespace vs
