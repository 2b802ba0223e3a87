// One whole lesson through the engine alone, as a pupil works through it: its state and its
// frame after every step.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/lessonengine.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::describe;
using test::Op;
using test::RecordingCanvas;

class LessonRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.FormCreate({857, 672});
        engine.FormShow();
    }

    // The frame as drawn now; the changes are taken as a front end takes them.
    const RecordingCanvas& frame() {
        EXPECT_TRUE(engine.changes().frame) << "the step drew no frame";
        engine.clearChanges();
        canvas.clear();
        engine.drawFrame(canvas);
        return canvas;
    }

    std::size_t countOf(Op op) const { return canvas.only(op).size(); }

    bool hasLine(const std::string& line) const {
        for (const Call& call : canvas.only(Op::Line)) {
            if (describe(call) == line) {
                return true;
            }
        }
        return false;
    }

    std::string label(std::string_view name) const { return engine.controls().state(name).caption; }

    LessonEngine engine;
    RecordingCanvas canvas;
};

TEST_F(LessonRunTest, AWholeLesson) {
    // the first frame: millimetre paper, the axes, no figure
    frame();
    EXPECT_TRUE(hasLine("line 10,336 837,336")) << "the x axis";
    EXPECT_TRUE(hasLine("line 386,652 386,20")) << "the y axis at OriginPx + XShift";
    EXPECT_EQ(countOf(Op::Ellipse), 0U);

    // three points
    engine.PB1MD(MouseButton::Left, 436, 286);
    engine.PB1MU(MouseButton::Left, 436, 286);
    engine.PB1MD(MouseButton::Left, 536, 286);
    engine.PB1MU(MouseButton::Left, 536, 286);
    engine.PB1MD(MouseButton::Left, 486, 186);
    engine.PB1MU(MouseButton::Left, 486, 186);
    EXPECT_EQ(engine.scene().PointCount, 3);
    EXPECT_EQ(engine.scene().Points[1], (PixelPoint{386, 286}));
    frame();
    EXPECT_EQ(countOf(Op::Ellipse), 6U);
    EXPECT_EQ(engine.table().cell(1, 3), "2") << "C at x 2";
    EXPECT_EQ(engine.table().cell(2, 3), "3");

    // drag B down by one unit; the hand shows over it first
    engine.PB1MM(537, 287);
    EXPECT_EQ(engine.cursor(), CursorShape::Hand);
    engine.PB1MD(MouseButton::Left, 537, 287);
    EXPECT_TRUE(engine.scene().Dragging);
    engine.PB1MM(536, 311);
    engine.PB1MM(536, 336);
    engine.PB1MU(MouseButton::Left, 536, 336);
    EXPECT_FALSE(engine.scene().Dragging);
    EXPECT_EQ(engine.scene().Points[2], (PixelPoint{486, 336}));
    frame();
    EXPECT_EQ(engine.table().cell(2, 2), "0");

    // delete A with the right button: B and C move down a slot
    engine.PB1MD(MouseButton::Right, 436, 286);
    engine.PB1MU(MouseButton::Right, 436, 286);
    EXPECT_EQ(engine.scene().PointCount, 2);
    EXPECT_EQ(engine.scene().Points[1], (PixelPoint{486, 336}));
    frame();
    EXPECT_EQ(countOf(Op::Ellipse), 4U);
    EXPECT_EQ(engine.table().cell(0, 3), "");

    // both sliders, then a nudge of each
    engine.trackBarScrolled("TB1", 100);
    EXPECT_EQ(label("L7"), "2");
    engine.trackBarScrolled("TB2", -50);
    EXPECT_EQ(label("L8"), "-1");
    engine.spinButtonClicked("s13", SpinHalf::Top);
    engine.spinButtonClicked("s15", SpinHalf::Bottom);
    EXPECT_EQ(engine.scene().HShift, 101);
    EXPECT_EQ(engine.scene().VShift, -51);
    EXPECT_EQ(label("L7"), "2,02");
    EXPECT_EQ(label("L8"), "-1,02");
    frame();
    EXPECT_TRUE(hasLine("line 536,336 637,387")) << "the arrow from B to B'";
    EXPECT_EQ(engine.table().cell(4, 4), "5,02") << "B' at x 5,02";

    // paper off, grid on, axes off
    engine.buttonClicked("S16");
    EXPECT_FALSE(engine.scene().ShowMmPaper);
    engine.buttonClicked("S10");
    EXPECT_TRUE(engine.scene().ShowGrid);
    engine.buttonClicked("S14");
    EXPECT_FALSE(engine.scene().ShowAxes);
    frame();
    EXPECT_FALSE(hasLine("line 10,336 837,336"));
    EXPECT_GT(countOf(Op::Line), 20U) << "the dotted grid";
    EXPECT_EQ(canvas.calls()[1].pen.style, PenStyle::Dot);

    // the table, a typed coordinate, the cell moved on
    engine.checkBoxClicked("CB7", true);
    EXPECT_TRUE(engine.controls().isShowing("P18"));
    frame();
    EXPECT_EQ(engine.geometry().PH, 554);
    engine.cellEdited(1, 3, "1,234");
    engine.B3Click();
    EXPECT_EQ(engine.scene().PointCount, 3);
    EXPECT_EQ(engine.scene().Points[3].x, 336 + 62);
    EXPECT_EQ(engine.scene().Points[3].y, 336) << "an empty y reads 0";
    frame();
    EXPECT_EQ(engine.table().cell(1, 3), "1,24");
    EXPECT_EQ(countOf(Op::Ellipse), 6U);

    // the animation: 200 ticks of the horizontal slider, then stop
    engine.buttonClicked("D2");
    EXPECT_EQ(label("D2"), "Stopp");
    EXPECT_EQ(engine.timerInterval(), 1);
    for (int tick = 0; tick < 200; ++tick) {
        engine.Timer1Timer();
    }
    EXPECT_EQ(engine.scene().HShift, 301);
    EXPECT_EQ(engine.controls().state("TB1").position, 301);
    EXPECT_EQ(label("L7"), "6,02");
    frame();
    engine.buttonClicked("D2");
    EXPECT_EQ(label("D2"), "Simulation");
    EXPECT_EQ(engine.timerInterval(), 0);

    // a maximize: the scene is reset for the new panel, the controls keep their state
    engine.buttonClicked("D2");
    engine.resizePanel({1600, 662});
    EXPECT_EQ(engine.timerInterval(), 0);
    EXPECT_EQ(label("D2"), "Simulation");
    EXPECT_EQ(engine.scene().PointCount, 0);
    EXPECT_EQ(engine.scene().HShift, 301);
    EXPECT_EQ(label("L7"), "6,02");
    EXPECT_TRUE(engine.controls().state("CB7").checked);
    EXPECT_EQ(engine.geometry(), (FrameGeometry{1600, 662, 1600, 544, 272, 500}));
    frame();
    EXPECT_EQ(countOf(Op::Ellipse), 0U);
    EXPECT_EQ(describe(canvas.calls()[0]), "rect -1,-1 1601,663");
}

}  // namespace
}  // namespace vs
