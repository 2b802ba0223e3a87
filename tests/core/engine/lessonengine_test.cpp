// The engine's own rules: start-up, what it reports as changed, errors of a damaged script.
#include "core/engine/lessonengine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson/lessonscript.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Op;
using test::RecordingCanvas;

// The panel size given to FormCreate. Its height of 672 puts the origin at pixel 336, which the
// click positions in the tests below rely on.
constexpr BoxSize Designed{857, 672};

// Brings an engine through start-up in the order FormCreate, then FormShow. The changes of the
// start are left pending on purpose: some tests check them, and a test that wants only the effect
// of its own action must call clearChanges first.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.FormCreate(Designed);
        engine.FormShow();
    }

    // Names the controls in the engine's change record in the order in which they were recorded.
    // Call it before clearChanges, which empties that record.
    std::vector<std::string> changedControls() const {
        std::vector<std::string> names;
        for (const int index : engine.changes().controls) {
            names.emplace_back(engine.controls().design(index).name);
        }
        return names;
    }

    LessonEngine engine;
};

TEST_F(EngineTest, StartsAsTheLessonScriptSaysWithAFrameDue) {
    const ControlModel& c = engine.controls();
    EXPECT_EQ(c.state("P14").caption, "Verschiebung");
    EXPECT_EQ(c.state("L7").caption, "0");
    EXPECT_EQ(c.state("L2").caption, "Horizontal");
    EXPECT_EQ(c.state("TB1").minimum, -400);
    EXPECT_EQ(c.state("TB2").maximum, 400);
    EXPECT_EQ(c.state("TB2").frequency, 25);
    EXPECT_TRUE(c.state("CB2").checked);
    EXPECT_EQ(c.state("CB2").caption, "Hilfslinien");
    EXPECT_FALSE(c.state("CB7").checked);
    EXPECT_EQ(c.state("P19").height, 39);
    EXPECT_EQ(c.state("M2").items.size(), 4U);
    EXPECT_EQ(c.state("M2").items[0], "Mit der linken Maustaste maximal acht Punkte anklicken");
    // Asks isShowing and not the control's own flag, so a hidden ancestor would make these checks
    // fail as well.
    for (const std::string_view shown : {"P23", "P24", "P28", "P19", "P15", "S10", "S14", "S16"}) {
        EXPECT_TRUE(c.isShowing(shown)) << shown;
    }
    for (const std::string_view hidden :
         {"P21", "P20", "P25", "P27", "P13", "P29", "P18", "P9", "P1", "ListBox1"}) {
        EXPECT_FALSE(c.isShowing(hidden)) << hidden;
    }
    EXPECT_EQ(engine.helpContext(), 304);
    EXPECT_EQ(engine.table().cell(0, 0), "Punkt");
    EXPECT_EQ(engine.table().cell(8, 0), "y");
    EXPECT_TRUE(engine.scene().ShowAxes);
    EXPECT_TRUE(engine.scene().ShowMmPaper);
    EXPECT_FALSE(engine.scene().Updating);
    EXPECT_EQ(engine.scene().StepWidth, 1);
    // The origin 336 is half the height of 672. The later tests that resize the panel or open the
    // table compare against this geometry.
    EXPECT_EQ(engine.geometry(), (FrameGeometry{857, 672, 857, 672, 336, 50}));
    EXPECT_TRUE(engine.changes().frame);
    // An interval of 0 stands for a stopped timer; the animation does not start by itself.
    EXPECT_EQ(engine.timerInterval(), 0);
}

TEST_F(EngineTest, ChangesAreClearedAndThenOnlyWhatAHandlerChanged) {
    engine.clearChanges();
    EXPECT_FALSE(engine.changes().any());
    engine.trackBarScrolled("TB1", 25);
    EXPECT_TRUE(engine.changes().frame);
    // The slider comes first and its label L7 second, since the record keeps the order of the
    // changes.
    EXPECT_EQ(changedControls(), (std::vector<std::string>{"TB1", "L7"}));
    EXPECT_FALSE(engine.changes().cursor);
    EXPECT_FALSE(engine.changes().layout) << "a slider and a caption move no box";
    engine.clearChanges();
    // The position is already 25, so the model reports no change, and not even a frame is due.
    engine.trackBarScrolled("TB1", 25);  // a scroll action at the same place
    EXPECT_FALSE(engine.changes().any());
}

TEST_F(EngineTest, SaysWhenTheWindowsLayoutChanged) {
    EXPECT_TRUE(engine.changes().layout) << "the script set up the column";
    // Changes add up until they are cleared. Without this call the layout flag left by the start
    // would hide whether CB7 sets it.
    engine.clearChanges();
    engine.checkBoxClicked("CB7", true);  // the table takes room from the paint box
    EXPECT_TRUE(engine.changes().layout);
    engine.clearChanges();
    engine.checkBoxClicked("CB2", false);  // no guide lines: only the frame
    EXPECT_FALSE(engine.changes().layout);
    EXPECT_TRUE(engine.changes().frame);
}

TEST_F(EngineTest, DrawingAFrameChangesNothing) {
    engine.PB1MD(MouseButton::Left, 500, 300);
    engine.clearChanges();
    // Must be a copy: the comparison after the drawing would otherwise hold the scene against
    // itself.
    const Scene before = engine.scene();
    RecordingCanvas canvas;
    engine.drawFrame(canvas);
    engine.drawFrame(canvas);
    EXPECT_FALSE(engine.changes().any());
    EXPECT_EQ(engine.scene().Points, before.Points);
    // One point gives two ellipses in a frame, itself and its image, so two frames give four.
    EXPECT_EQ(canvas.only(Op::Ellipse).size(), 4U) << "A and A', twice";
}

// The hit test reads the paper with the geometry of the current panel, whatever was drawn
// last: after a maximize the y axis stands elsewhere at once.
TEST_F(EngineTest, TheHitTestUsesTheGeometryOfTheCurrentPanel) {
    // A height of 780 puts the origin at 390, and the paper now begins 400 pixels from the left.
    // The click at 800 therefore becomes 800 - 400 = 400 in the scene, without a call of drawFrame
    // in between.
    engine.resizePanel({1600, 780});
    EXPECT_EQ(engine.geometry().XShift, 400);
    engine.PB1MD(MouseButton::Left, 800, 390);
    EXPECT_EQ(engine.scene().Points[1], (PixelPoint{400, 390}));
    // The button has to be released first, so that the following moves only hover over the paper
    // and do not drag the point.
    engine.PB1MU(MouseButton::Left, 800, 390);
    engine.PB1MM(700, 390);
    EXPECT_EQ(engine.cursor(), CursorShape::Arrow);
    engine.clearChanges();
    // In the scene this is (403, 388), 3 pixels right of the point and 2 above it, which is near
    // enough for the hand. The earlier move to 700 was 100 pixels away and gave the arrow.
    engine.PB1MM(803, 388);
    EXPECT_EQ(engine.cursor(), CursorShape::Hand);
    EXPECT_TRUE(engine.changes().cursor);
}

TEST_F(EngineTest, TheTableFollowsEveryFrame) {
    // The y axis stands at 50 + 336 = 386 in the window, so 436 is 50 pixels to its right, and 286
    // is 50 pixels above the x axis at 336. With 50 pixels to a unit, the point is (1|1).
    engine.PB1MD(MouseButton::Left, 436, 286);
    EXPECT_EQ(engine.table().cell(0, 1), "A");
    EXPECT_EQ(engine.table().cell(1, 1), "1");
    EXPECT_EQ(engine.table().cell(2, 1), "1");
    EXPECT_EQ(engine.table().cell(3, 4), "A'");
    // Puts the text into the table only; the scene still holds the point at 1. The next
    // Darstellung writes the table from the scene again, and since no other cell differs, exactly
    // one cell is reported.
    engine.cellEdited(1, 1, "abc");
    engine.clearChanges();
    engine.Darstellung();  // a repaint nobody asked for, say
    EXPECT_EQ(engine.table().cell(1, 1), "1") << "typed text that was not read back goes";
    ASSERT_EQ(engine.changes().cells.size(), 1U);
    EXPECT_EQ(engine.changes().cells[0], (TableCell{1, 1}));
}

// The handler runs when the tick differs from the current state, not on the click as such. CB2
// starts out ticked, so the first call has no effect.
TEST_F(EngineTest, CheckBoxesRunTheirHandlersOnlyOnARealChange) {
    engine.clearChanges();
    engine.checkBoxClicked("CB2", true);  // already ticked
    EXPECT_FALSE(engine.changes().frame);
    engine.checkBoxClicked("CB2", false);
    EXPECT_TRUE(engine.changes().frame);
    EXPECT_FALSE(engine.arrows());
    engine.checkBoxClicked("CB7", true);
    EXPECT_TRUE(engine.controls().isShowing("P18"));
    // The table takes 672 - 554 = 118 pixels from the height of the paint box. The origin stays at
    // 336 and does not move to 277, half the new height, so points already placed keep their
    // pixels.
    EXPECT_EQ(engine.paintBoxSize(), (BoxSize{857, 554}));
    EXPECT_EQ(engine.geometry().OriginPx, 336) << "the scene is not reset";
}

// Which of the pupil's actions on a control run a handler that draws, found by the control's
// name; a name no control has does nothing and is no error.
struct ControlEventCase {
    // Also the suffix of the generated test's name, so it must be unique and free of spaces.
    const char* name;
    void (*act)(LessonEngine&);
    // Whether the action is expected to leave a frame due.
    bool draws;
};

class ControlEventTest : public ::testing::TestWithParam<ControlEventCase> {};

TEST_P(ControlEventTest, RunsTheHandlerOfItsControl) {
    LessonEngine engine;
    engine.FormCreate(Designed);
    engine.FormShow();
    // The start leaves a frame due, so without this call the rows that expect no drawing would
    // fail.
    engine.clearChanges();
    GetParam().act(engine);
    EXPECT_EQ(engine.changes().frame, GetParam().draws);
    EXPECT_EQ(engine.errorMessage(), "");
}

// The rows that expect false are of two kinds. Some use names no control has; the others use real
// controls whose action needs no new frame at once, such as D2, which starts the timer, Rx1 while
// the timer is stopped, and TB3.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ControlEventTest,
    ::testing::Values(
        ControlEventCase{"GridButton", [](LessonEngine& e) { e.buttonClicked("S10"); }, true},
        ControlEventCase{"PaperButton", [](LessonEngine& e) { e.buttonClicked("S16"); }, true},
        ControlEventCase{"AxesButton", [](LessonEngine& e) { e.buttonClicked("S14"); }, true},
        ControlEventCase{"DrawButton", [](LessonEngine& e) { e.buttonClicked("D1"); }, true},
        ControlEventCase{"Simulation", [](LessonEngine& e) { e.buttonClicked("D2"); }, false},
        ControlEventCase{"UnknownButton", [](LessonEngine& e) { e.buttonClicked("D99"); }, false},
        ControlEventCase{"CheckBoxOfTheImage",
                         [](LessonEngine& e) { e.checkBoxClicked("CB1", true); }, true},
        ControlEventCase{"CheckBoxOfAnotherLesson",
                         [](LessonEngine& e) { e.checkBoxClicked("CB5", true); }, true},
        ControlEventCase{"TableSwitch", [](LessonEngine& e) { e.checkBoxClicked("CB7", true); },
                         true},
        ControlEventCase{"RadioButtonSelected",
                         [](LessonEngine& e) { e.checkBoxClicked("R3", true); }, true},
        ControlEventCase{"UnknownCheckBox",
                         [](LessonEngine& e) { e.checkBoxClicked("CB99", true); }, false},
        ControlEventCase{"EditOfTheFigure", [](LessonEngine& e) { e.editChanged("E1", "3"); },
                         true},
        ControlEventCase{"UnknownEdit", [](LessonEngine& e) { e.editChanged("E9", "3"); }, false},
        ControlEventCase{"DelayWhileStopped", [](LessonEngine& e) { e.spinEditChanged("Rx1", 20); },
                         false},
        ControlEventCase{"UnknownSpinEdit", [](LessonEngine& e) { e.spinEditChanged("Rx9", 2); },
                         false},
        ControlEventCase{"HorizontalSlider", [](LessonEngine& e) { e.trackBarScrolled("TB1", 50); },
                         true},
        ControlEventCase{"SliderOfAnotherLesson",
                         [](LessonEngine& e) { e.trackBarScrolled("TB3", 5); }, false},
        ControlEventCase{"UnknownSlider", [](LessonEngine& e) { e.trackBarScrolled("TB99", 5); },
                         false}),
    [](const ::testing::TestParamInfo<ControlEventCase>& row) { return row.param.name; });

// A spin button moves its slider by one and runs the same update as the slider itself. One step
// down from 0 gives -1 pixel, and at 50 pixels to a unit the label reads -0,02.
TEST_F(EngineTest, SpinButtonsStepTheirTrackBarsWithinTheRange) {
    engine.spinButtonClicked("s15", SpinHalf::Bottom);
    EXPECT_EQ(engine.scene().VShift, -1);
    EXPECT_EQ(engine.controls().state("L8").caption, "-0,02");
    engine.trackBarScrolled("TB2", 400);
    engine.clearChanges();
    // TB2 already stands at its maximum of 400, so the step is clamped away and no frame becomes
    // due.
    engine.spinButtonClicked("s15", SpinHalf::Top);
    EXPECT_EQ(engine.scene().VShift, 400);
    EXPECT_FALSE(engine.changes().frame) << "at the end nothing moves";
    engine.spinButtonClicked("Rx3", SpinHalf::Top);  // a hidden row of another lesson
    EXPECT_EQ(engine.controls().state("L10").caption, "1");
    // There is nothing to compare here; the call has to return without an exception for a name no
    // control has.
    engine.spinButtonClicked("Nonsense", SpinHalf::Top);
}

TEST_F(EngineTest, TheDelayAndTheStepWidthTakeEffectAsTheAnimationNeedsThem) {
    engine.spinEditChanged("Rx1", 20);
    EXPECT_EQ(engine.timerInterval(), 0) << "stopped: read at the next start";
    engine.buttonClicked("D2");
    EXPECT_EQ(engine.timerInterval(), 20);
    // While the animation runs, a new delay applies at once and not at the next start. The range
    // of Rx1 ends at 50, so 99 becomes 50.
    engine.spinEditChanged("Rx1", 99);
    EXPECT_EQ(engine.timerInterval(), 50) << "clamped to the spin edit's range";
    engine.spinEditChanged("rx2", 7);
    EXPECT_EQ(engine.scene().StepWidth, 7);
    engine.Timer1Timer();
    // One tick moves the slider by the step width, from 0 to 7. After CB1 is ticked, the next tick
    // moves the vertical shift and leaves the horizontal one at 7.
    EXPECT_EQ(engine.scene().HShift, 7);
    engine.checkBoxClicked("CB1", true);
    engine.Timer1Timer();
    EXPECT_EQ(engine.scene().VShift, 7) << "the vertical slider once CB1 is ticked";
    EXPECT_EQ(engine.scene().HShift, 7);
}

// However late the timer fires, the elapsed time decides how many steps are taken, each one
// step of the rule: the reversal falls on the same step as with one tick after another.
TEST_F(EngineTest, TheTimerTakesTheStepsTheElapsedTimeCallsFor) {
    LessonEngine ticked;
    ticked.FormCreate(Designed);
    // Both engines start at 398, two steps below the maximum, so that the reversal falls inside
    // the five steps that are compared.
    for (LessonEngine* e : {&engine, &ticked}) {
        e->trackBarScrolled("TB1", 398);
        e->buttonClicked("D2");
    }
    // Times are in microseconds. The first call has no earlier one to measure from and takes one
    // step; the second comes 4000 microseconds later, which at a delay of 1 ms makes four more,
    // five in all.
    engine.timerFired(1'000'000);  // the first tick: one step
    engine.timerFired(1'004'000);  // four milliseconds later at a delay of 1 ms
    for (int tick = 0; tick < 5; ++tick) {
        ticked.Timer1Timer();
    }
    EXPECT_EQ(engine.scene().HShift, 397) << "399, 400 (reversal), 399, 398, 397";
    EXPECT_EQ(engine.scene().HShift, ticked.scene().HShift);
    // The position alone would not show that the reversal happened in both engines, so the
    // direction is compared too.
    EXPECT_EQ(engine.scene().Direction, ticked.scene().Direction);
    EXPECT_EQ(engine.stepsTaken(), 5);
    engine.buttonClicked("D2");  // "Stopp"
    // Almost a second has passed, yet no step may be taken, because the stop counts more than the
    // elapsed time.
    engine.timerFired(2'000'000);
    EXPECT_EQ(engine.stepsTaken(), 5) << "a tick on its way when the timer stopped";
}

TEST_F(EngineTest, TableCopyLeavesTheTableForTheClipboard) {
    engine.PB1MD(MouseButton::Left, 436, 286);
    engine.clearChanges();
    engine.buttonClicked("D3");
    EXPECT_TRUE(engine.changes().clipboard);
    // Finding the text at index 0 means that the clipboard begins with it: the headings of three
    // column groups separated by tabs, a line break, then the row of A. What follows is left open.
    EXPECT_EQ(engine.clipboardText().find("Punkt\tx\ty\tPunkt\tx\ty\tPunkt\tx\ty\nA\t1\t1\t"), 0U);
    EXPECT_FALSE(engine.changes().frame);
}

// A script whose title no line matches fails inside Neuwert: the error waits for the error
// box, a frame is still drawn and Updating is clear, as after any failed Neuwert.
TEST(EngineScriptTest, ADamagedScriptReportsItsErrorAndStillDraws) {
    // Declared before the engine, so the array is destroyed after it and its lines outlive the
    // engine that was given them.
    constexpr std::array<std::string_view, 3> Broken{"[", "Titel", "["};
    LessonEngine engine(Broken);
    engine.FormCreate(Designed);
    // FormCreate returns normally; the failure is found in the change record and in errorMessage,
    // not thrown at the caller. FormShow can therefore still follow.
    EXPECT_TRUE(engine.changes().error);
    EXPECT_NE(engine.errorMessage().find("Listenindex"), std::string::npos)
        << engine.errorMessage();
    EXPECT_TRUE(engine.changes().frame);
    engine.FormShow();
    EXPECT_FALSE(engine.scene().Updating);
}

// The list is filled by the constructor, so it can be read before FormCreate. FormCreate then
// gives the scene the same lines in the same order.
TEST(EngineScriptTest, TheScriptTravelsAsTheItemsOfListBox1) {
    LessonEngine engine;
    const std::vector<std::string>& items = engine.controls().state("ListBox1").items;
    ASSERT_EQ(items.size(), lessonScriptLines().size());
    EXPECT_EQ(items[1], "Verschiebung");
    engine.FormCreate(Designed);
    EXPECT_EQ(engine.scene().Script, items);
}

}  // namespace
}  // namespace vs
