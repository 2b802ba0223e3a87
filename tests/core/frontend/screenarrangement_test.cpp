// The window's arrangement for a browser's screen (the column beside or below the drawing, the
// small controls finger-sized) and the dock layout it gives, on the lesson's control model
// after its script.
#include "core/frontend/screenarrangement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/windowparts.h"
#include "newcount.h"

namespace vs {
namespace {

constexpr ColumnPlace Beside = ColumnPlace::Beside;
constexpr ColumnPlace Below = ColumnPlace::Below;
constexpr Pointer Mouse = Pointer::Mouse;
constexpr Pointer Finger = Pointer::Finger;

// The lesson's column: its groups take 249 pixels, 329 with finger-sized spin edits; below
// the drawing the description adds its room.
constexpr int GroupsHeight = 249;
constexpr int FingerGroupsHeight = 329;
// Practice's column: its groups take 548 pixels with the sliders' group, which one kind of task
// shows, and its feedback at least FeedbackRoom.
constexpr int PracticeColumn = 548 + FeedbackRoom;

class LessonScreen : public ::testing::Test {
protected:
    void SetUp() override { engine.FormCreate({857, 672}); }

    const ControlModel& model() const { return engine.controls(); }

    const ControlBox& box(std::string_view name) const {
        return boxes.at(static_cast<std::size_t>(model().indexOf(name)));
    }

    ScreenArrangement layOutFor(BoxSize screen, Pointer pointer) {
        const ScreenArrangement arrangement = arrangeForScreen(model(), screen, pointer);
        boxes.assign(model().size(), ControlBox{-7, -7, -7, -7});
        layOutArranged(model(), arrangement, boxes);
        return arrangement;
    }

    LessonEngine engine;
    std::vector<ControlBox> boxes;
};

struct Screen {
    const char* name;
    BoxSize screen;
    Pointer pointer;
    ScreenArrangement expected;
};

class Screens : public LessonScreen, public ::testing::WithParamInterface<Screen> {};

TEST_P(Screens, GiveTheWindowItsArrangement) {
    EXPECT_EQ(arrangeForScreen(model(), GetParam().screen, GetParam().pointer),
              GetParam().expected);
}

constexpr int FingerColumn = GroupsHeight + 80 + DescriptionRoom;

INSTANTIATE_TEST_SUITE_P(
    Table, Screens,
    ::testing::Values(
        // As wide as designed or wider: the designed window, maximized where it is larger.
        Screen{"Designed", {1032, 701}, Mouse, {{1032, 701}, Beside, 175, false, 175}},
        Screen{"Larger", {1400, 900}, Mouse, {{1400, 900}, Beside, 175, false, 175}},
        Screen{"WideButLow", {1100, 500}, Mouse, {{1100, 701}, Beside, 175, false, 175}},
        Screen{"WideTouchScreen", {1280, 800}, Finger, {{1280, 800}, Beside, 240, true, 240}},
        // Narrower, held sideways: the window takes the width, the drawing what the column
        // leaves of it; the window as high as practice's column needs, so that the drawing
        // keeps its size on the way to practice and back.
        Screen{"TabletSideways", {1024, 768}, Finger, {{1024, 768}, Beside, 240, true, 240}},
        Screen{"SmallWindowSideways", {1024, 768}, Mouse, {{1024, 768}, Beside, 175, false, 175}},
        Screen{"PhoneSideways",
               {844, 390},
               Finger,
               {{844, 29 + PracticeColumn}, Beside, 240, true, 240}},
        // Narrower, upright: the column below the drawing, the drawing taking the width;
        // practice's column there as high as it needs.
        Screen{"TabletUpright",
               {768, 1024},
               Finger,
               {{768, 1024}, Below, FingerColumn, true, PracticeColumn}},
        Screen{"PhoneUpright",
               {390, 844},
               Finger,
               {{390, 844}, Below, FingerColumn, true, PracticeColumn}},
        // Too low for the drawing's least height and the column below it: the page scrolls.
        Screen{"SmallWindowUpright",
               {600, 500},
               Mouse,
               {{600, 29 + MinimumDrawingHeight + GroupsHeight + DescriptionRoom},
                Below,
                GroupsHeight + DescriptionRoom,
                false,
                PracticeColumn}},
        // Narrower than the narrowest phone, or no screen at all: the narrowest client area.
        Screen{"TooNarrow",
               {200, 900},
               Finger,
               {{320, 900}, Below, FingerColumn, true, PracticeColumn}},
        Screen{"NoScreen", {0, 0}, Mouse, {{320, 29 + PracticeColumn}, Beside, 175, false, 175}},
        Screen{"NegativeScreen",
               {-40, INT_MIN},
               Mouse,
               {{320, 29 + PracticeColumn}, Beside, 175, false, 175}},
        Screen{"HugeScreen",
               {INT_MAX, INT_MAX},
               Finger,
               {{1 << 20, 1 << 20}, Beside, 240, true, 240}}),
    [](const ::testing::TestParamInfo<Screen>& row) { return std::string(row.param.name); });

// The column's height below the drawing follows what shows of it: a group the lesson hides
// takes no room, a group with spin edits grows by their arrows only with fingers.
TEST_F(LessonScreen, TheColumnBelowTakesTheRoomOfWhatShows) {
    EXPECT_EQ(arrangeForScreen(model(), {390, 844}, Mouse).columnExtent,
              GroupsHeight + DescriptionRoom);
    EXPECT_EQ(arrangeForScreen(model(), {390, 844}, Finger).columnExtent,
              FingerGroupsHeight + DescriptionRoom);
    ControlModel designed;  // before the script: other groups, P19 at its designed height
    designed.setVisible("P28", false);
    EXPECT_EQ(arrangeForScreen(designed, {390, 844}, Finger).columnExtent,
              dockedExtent(designed, windowParts().controlColumn).height + DescriptionRoom);
}

struct Placed {
    std::string_view name;
    ControlBox box;
};

// A phone held upright: the title strip with its switches at its right end, the drawing across
// the width, below it the column's groups across the width, the small arrows finger-sized and
// the group of the animation grown by the spin edits' arrows.
TEST_F(LessonScreen, OnAnUprightPhoneTheColumnStandsBelowTheDrawing) {
    layOutFor({390, 844}, Finger);
    const int drawing = 844 - 29 - FingerColumn;
    const Placed expected[] = {
        {"P5", {0, 0, 390, 844}},
        {"P14", {0, 0, 390, 27}},
        {"S16", {310, 2, 24, 24}},
        {"S10", {334, 2, 25, 24}},
        {"S14", {359, 2, 24, 24}},
        {"P12", {0, 27, 390, drawing}},
        {"PaintBox1", {0, 0, 390, drawing}},
        {"P17", {0, 27 + drawing, 390, FingerColumn}},
        {"P11", {0, 842, 390, 2}},
        {"P23", {0, 8, 390, 48}},
        {"TB1", {12, 16, 128, 30}},
        {"s13", {148, 4, 80, 40}},
        {"s15", {148, 4, 80, 40}},
        {"P28", {0, 104, 390, 160}},
        {"Rx1", {24, 8, 40, 99}},
        {"rx2", {104, 8, 40, 99}},
        {"L6", {8, 112, 155, 13}},
        {"D2", {34, 130, 105, 25}},
        {"P19", {0, 264, 390, 39}},
        {"CB1", {16, 1, 153, 17}},
        {"P15", {0, 303, 390, 26}},
        {"P30", {0, 329, 390, DescriptionRoom}},
    };
    for (const Placed& control : expected) {
        EXPECT_EQ(box(control.name), control.box) << control.name;
    }
}

// A tablet held sideways with a mouse: the designed column beside a narrower drawing, the
// switches 8 pixels further left with the strip.
TEST_F(LessonScreen, OnATabletHeldSidewaysTheColumnStaysBesideANarrowerDrawing) {
    layOutFor({1024, 768}, Mouse);
    EXPECT_EQ(box("P12"), (ControlBox{0, 27, 849, 739}));
    EXPECT_EQ(box("P17"), (ControlBox{849, 27, 175, 739}));
    EXPECT_EQ(box("S16"), (ControlBox{944, 2, 24, 24}));
    EXPECT_EQ(box("s13"), (ControlBox{140, 18, 20, 20}));
    layOutFor({1024, 768}, Finger);
    EXPECT_EQ(box("P12"), (ControlBox{0, 27, 784, 739}));
    EXPECT_EQ(box("P17"), (ControlBox{784, 27, 240, 739}));
    EXPECT_EQ(box("P28"), (ControlBox{0, 104, 240, 160}));
}

// The designed arrangement is the designed layout, and so is a mouse's screen as wide as
// designed or wider: every box the same.
TEST_F(LessonScreen, AMouseScreenAsWideAsDesignedKeepsTheDesignedLayout) {
    for (const BoxSize screen : {BoxSize{1032, 701}, BoxSize{1400, 900}}) {
        std::vector<ControlBox> designed(model().size());
        layOutWindow(model(), screen, designed);
        layOutFor(screen, Mouse);
        EXPECT_EQ(boxes, designed) << screen.width << " x " << screen.height;
        layOutArranged(model(), designedArrangement(model(), screen), boxes);
        EXPECT_EQ(boxes, designed) << screen.width << " x " << screen.height;
    }
}

// The engine resets the scene for the drawing panel the page gives it; its paint box, which
// its frames and its hit test take, must be the one the page shows, with the table too.
TEST_F(LessonScreen, TheEnginesPaintBoxIsTheOneTheArrangementShows) {
    for (const bool table : {false, true}) {
        engine.checkBoxClicked("CB7", table);
        for (const BoxSize screen : {BoxSize{390, 844}, BoxSize{768, 1024}, BoxSize{1024, 768}}) {
            layOutFor(screen, Finger);
            const ControlBox& panel = box("P12");
            engine.resizePanel({panel.width, panel.height});
            const ControlBox& paintBox = box("PaintBox1");
            EXPECT_EQ(engine.paintBoxSize(), (BoxSize{paintBox.width, paintBox.height}))
                << screen.width << " x " << screen.height << (table ? " with the table" : "");
        }
    }
}

// Practice's column stands in the control column's place, so the drawing keeps its size when
// the pupil goes to practise and back (a new size would set the lesson up anew and take the
// pupil's points), and its feedback has its room on every screen: beside the drawing the
// window is as high as practice needs, below it the window grows while practice shows.
TEST_F(LessonScreen, PractiseAndBackKeepsTheDrawingAndThePupilsPoints) {
    for (const Pointer pointer : {Mouse, Finger}) {
        for (const BoxSize screen : {BoxSize{390, 844}, BoxSize{844, 390}, BoxSize{768, 1024},
                                     BoxSize{1024, 768}, BoxSize{1032, 701}}) {
            const std::string where = std::to_string(screen.width) + " x " +
                                      std::to_string(screen.height) +
                                      (pointer == Finger ? " with fingers" : " with a mouse");
            layOutFor(screen, pointer);
            const ControlBox drawing = box("P12");
            const ControlBox column = box("P17");
            engine.resizePanel({drawing.width, drawing.height});
            engine.PB1MD(MouseButton::Left, 100, 100);
            engine.PB1MU(MouseButton::Left, 100, 100);
            const std::string figure = engine.figureDescription();
            ASSERT_FALSE(figure.starts_with("Keine Punkte")) << where;

            // Series whose first tasks are of each kind: with practice's sliders shown or not.
            std::set<bool> slidersShown;
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                engine.seedPractice(seed);
                engine.enterPractice();
                engine.buttonClicked("D8");  // "Neue Reihe": a series from this seed
                layOutFor(screen, pointer);
                slidersShown.insert(model().state(model().indexOf("P36")).visible);
                EXPECT_EQ(box("P12"), drawing) << where << ", seed " << seed;
                EXPECT_EQ(box("P33").left, column.left) << where;
                EXPECT_EQ(box("P33").top, column.top) << where;
                EXPECT_EQ(box("P33").width, column.width) << where;
                EXPECT_GE(box("P39").height, FeedbackRoom) << where << ", seed " << seed;
                EXPECT_EQ(box("P39").top + box("P39").height + box("P38").height, box("P33").height)
                    << where;
                engine.resizePanel({box("P12").width, box("P12").height});
                engine.leavePractice();
                layOutFor(screen, pointer);
                engine.resizePanel({box("P12").width, box("P12").height});
                EXPECT_EQ(engine.figureDescription(), figure) << where << ", seed " << seed;
            }
            EXPECT_EQ(slidersShown.size(), 2U) << where;
        }
    }
}

// Whatever the screen and the pointer: every docked box inside its parent and never negative,
// the window's client area as large as the arrangement says, and no heap memory taken (the
// page lays out on every change of the controls).
TEST_F(LessonScreen, EveryArrangedBoxFitsItsParentAndTakesNoHeapMemory) {
    engine.checkBoxClicked("CB7", true);
    layOutFor({390, 844}, Finger);  // the tree is worked out once, at the first use
    for (const Pointer pointer : {Mouse, Finger}) {
        for (const BoxSize screen : {BoxSize{390, 844}, BoxSize{844, 390}, BoxSize{0, 0},
                                     BoxSize{-5, 3000}, BoxSize{1031, 200}}) {
            const ScreenArrangement arrangement = arrangeForScreen(model(), screen, pointer);
            {
                const test::NewCount count;
                layOutArranged(model(), arrangement, boxes);
                EXPECT_EQ(count.news(), 0);
            }
            EXPECT_EQ(box("P5"),
                      (ControlBox{0, 0, arrangement.client.width, arrangement.client.height}));
            for (std::size_t i = 0; i < model().size(); ++i) {
                const int index = static_cast<int>(i);
                const int parent = parentOf(index);
                if (model().design(index).dock == Dock::None || parent == ControlModel::None) {
                    continue;
                }
                const ControlBox& area = boxes[static_cast<std::size_t>(parent)];
                const ControlBox& inside = boxes[i];
                SCOPED_TRACE(std::string(model().design(index).name) + " on " +
                             std::to_string(screen.width) + " x " + std::to_string(screen.height));
                EXPECT_GE(inside.left, 0);
                EXPECT_GE(inside.top, 0);
                EXPECT_LE(inside.left + inside.width, area.width);
                EXPECT_LE(inside.top + inside.height, area.height);
            }
        }
    }
}

}  // namespace
}  // namespace vs
