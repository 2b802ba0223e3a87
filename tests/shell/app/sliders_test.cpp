// The translation sliders with their value labels and spin buttons, the speed buttons for grid,
// millimetre paper and axes, and the check boxes of the control column, in the real window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <memory>
#include <string>

#include "lessonwindow.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"
#include "support/manualrepeattimer.h"

namespace vs::test {
namespace {

// Drives the controls with real mouse and key events or with setValue, then compares what a change
// should reach: the slider's value, its label, the scene's shift and the pixels of the drawn
// frame. TB1 feeds L7 and HShift, TB2 feeds L8 and VShift, and the spin buttons s13 and s15 step
// these same bars. Labels give the shift in units of 50 pixels with a decimal comma. Wrapping an
// action in drawsAFrame tells whether it led to a redraw, so tests can also require that nothing
// was drawn.
constexpr Colour MmFine = 0xFFFFC0;
constexpr Colour MmCoarse = 0xFFFF80;

class Sliders : public LessonWindowTest {
protected:
    // A, B and C of a right angle: the edge A-B runs along row 200, B-C down column 550.
    void placeRightAngle() {
        // The order of the clicks gives the points their places as A, B and C, on which the pixel
        // checks of the callers rely. A failed ASSERT here leaves only this helper, and the
        // calling test runs on.
        click({450, 200});
        click({550, 200});
        click({550, 300});
        ASSERT_EQ(scene().PointCount, 3);
    }
    // Clicks in the middle of the width, 3 pixels below the top edge, well away from the line
    // between the two halves.
    static void upperHalf(SpinButton* spin) {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 3));
    }
    static void lowerHalf(SpinButton* spin) {
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 3));
    }
    // Asks the style where it draws the handle, since that depends on range, value, ticks and the
    // style itself. The option is filled from the bar's getters, so the result holds only until
    // the bar next moves.
    static QPoint thumbOf(const TrackBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        // initFrom copies just the general widget state. The flag is set whatever the orientation,
        // so this helper is for horizontal bars.
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.tickPosition = bar->tickPosition();
        option.tickInterval = bar->tickInterval();
        option.subControls = QStyle::SC_All;
        // The rectangle is in the bar's own coordinates, which is what QTest::mouseClick expects
        // for its position.
        return bar->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar)
            .center();
    }
};

// --- value labels ---

struct LabelCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    std::string name;
    // The shift in pixels. The label is this divided by 50: 25 / 50 gives "0,5".
    int position;
    const char* label;
};

class SliderLabels : public Sliders, public ::testing::WithParamInterface<LabelCase> {};

// Sets both bars to the same position, so one row checks both labels and both shifts.
TEST_P(SliderLabels, ShowTheTranslationInUnits) {
    const LabelCase& c = GetParam();
    // A bar set to the value it already has reports no change. The detour makes the last setValue
    // a real move: for position 0 the bar goes to 10 and back, for the others it starts from 0.
    window.control<TrackBar>("TB1")->setValue(c.position == 0 ? 10 : 0);
    window.control<TrackBar>("TB2")->setValue(c.position == 0 ? 10 : 0);
    window.control<TrackBar>("TB1")->setValue(c.position);
    window.control<TrackBar>("TB2")->setValue(c.position);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(scene().HShift, c.position);
    EXPECT_EQ(scene().VShift, c.position);
}

// Covers one pixel either way (1 / 50 = 0,02), whole units without decimals, the lower end (-400 /
// 50 = -8) and the return to zero, which must read "0" with no sign.
INSTANTIATE_TEST_SUITE_P(
    Positions, SliderLabels,
    ::testing::Values(LabelCase{"HalfUnit", 25, "0,5"}, LabelCase{"OnePixel", 1, "0,02"},
                      LabelCase{"MinusOnePixel", -1, "-0,02"}, LabelCase{"OneUnit", 50, "1"},
                      LabelCase{"Minimum", -400, "-8"}, LabelCase{"BackToZero", 0, "0"}),
    [](const ::testing::TestParamInfo<LabelCase>& row) { return row.param.name; });

TEST_F(Sliders, AnArrowKeyOnTheSliderMovesTheImageOnePixel) {
    placeRightAngle();
    // Edge B-C lies on column 550, so column 551 must not be blue yet. Otherwise the check after
    // the key press would prove nothing.
    EXPECT_NE(pixel(551, 250), rgb(clBlue));
    window.control<TrackBar>("TB1")->setFocus();
    EXPECT_TRUE(
        drawsAFrame([&] { QTest::keyClick(window.control<TrackBar>("TB1"), Qt::Key_Right); }));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 1);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0,02"));
    EXPECT_EQ(pixel(551, 250), rgb(clBlue));   // the image edge B'C'
    EXPECT_EQ(pixel(550, 250), rgb(clBlack));  // the point edge BC stays
}

TEST_F(Sliders, WhileTheLessonIsSetUpSliderChangesAreIgnored) {
    // With the flag set, the bar itself still moves to 50, but scene, label and picture stay as
    // they were.
    scene().Updating = true;
    EXPECT_FALSE(drawsAFrame([&] { window.control<TrackBar>("TB1")->setValue(50); }));
    EXPECT_EQ(scene().HShift, 0);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0"));
    scene().Updating = false;
    // The bar already stands at 50 from the ignored change, so a different value is needed for it
    // to report again. 75 / 50 gives "1,5".
    EXPECT_TRUE(drawsAFrame([&] { window.control<TrackBar>("TB1")->setValue(75); }));
    EXPECT_EQ(scene().HShift, 75);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("1,5"));
}

TEST_F(Sliders, ClickingTheThumbWithoutMovingItNeitherRelabelsNorRedraws) {
    window.control<TrackBar>("TB1")->setValue(25);
    // Worked out after the bar was set to 25, because the handle moves with the value. A click
    // beside the handle could move the bar.
    const QPoint thumb = thumbOf(window.control<TrackBar>("TB1"));
    // Created after setValue, so it counts only the reports caused by the click.
    QSignalSpy changes(window.control<TrackBar>("TB1"), &TrackBar::changed);
    EXPECT_FALSE(drawsAFrame(
        [&] { QTest::mouseClick(window.control<TrackBar>("TB1"), Qt::LeftButton, {}, thumb); }));
    EXPECT_GE(changes.count(), 1);  // the bar reports the scroll; the handler finds no change
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 25);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0,5"));
}

// --- spin buttons ---

TEST_F(Sliders, TheLowerHalfOfS15MovesTheImageOnePixelDown) {
    placeRightAngle();
    // Edge A-B lies on row 200. A vertical shift of -1 moves the image down, as rows count
    // downwards, so row 201 must turn blue.
    EXPECT_NE(pixel(500, 201), rgb(clBlue));
    EXPECT_TRUE(drawsAFrame([&] { lowerHalf(window.control<SpinButton>("s15")); }));
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), -1);
    EXPECT_EQ(scene().VShift, -1);
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("-0,02"));
    EXPECT_EQ(pixel(500, 201), rgb(clBlue));   // the image edge A'B'
    EXPECT_EQ(pixel(500, 200), rgb(clBlack));  // the point edge AB
}

TEST_F(Sliders, TheUpperHalfOfS13StepsRight) {
    // Two steps up and one down: the bar goes 0, 1, 2, and then back to 1. The label is read at 2,
    // where 2 / 50 gives "0,04".
    upperHalf(window.control<SpinButton>("s13"));
    upperHalf(window.control<SpinButton>("s13"));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 2);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0,04"));
    lowerHalf(window.control<SpinButton>("s13"));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 1);
}

TEST_F(Sliders, AtTheEndsTheSpinButtonsChangeNothing) {
    // Puts each bar at the end towards which its button is about to push: TB1 at the top, TB2 at
    // the bottom.
    window.control<TrackBar>("TB1")->setValue(400);
    window.control<TrackBar>("TB2")->setValue(-400);
    EXPECT_FALSE(drawsAFrame([&] {
        upperHalf(window.control<SpinButton>("s13"));
        lowerHalf(window.control<SpinButton>("s15"));
    }));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 400);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("8"));
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), -400);
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("-8"));
    // The other way they step.
    lowerHalf(window.control<SpinButton>("s13"));
    upperHalf(window.control<SpinButton>("s15"));
    // One pixel back from the end: 399 / 50 gives 7,98.
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("7,98"));
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("-7,98"));
}

TEST_F(Sliders, HoldingASpinButtonRepeatsUntilReleased) {
    SpinButton* spin = window.control<SpinButton>("s13");
    // Replaces the button's timer, so repeats come only when the test calls fire() and the counts
    // do not depend on the machine's speed.
    auto manual = std::make_unique<test::ManualRepeatTimer>();
    // Taken before the move, since manual is empty afterwards. The button owns the timer from then
    // on, and this pointer is only for use while the button keeps it.
    test::ManualRepeatTimer* timer = manual.get();
    spin->setRepeatTimer(std::move(manual));
    const QPoint upper(spin->width() / 2, 3);
    QTest::mousePress(spin, Qt::LeftButton, {}, upper);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 1);  // the press itself
    timer->fire();
    timer->fire();
    // One step from the press and one from each of the two firings.
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 3);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, upper);
    const int released = window.control<TrackBar>("TB1")->value();
    EXPECT_EQ(scene().HShift, released);
    EXPECT_FALSE(timer->running);
    timer->fire();  // a firing already under way at the release
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), released);
}

// --- grid, millimetre paper, axes ---

TEST_F(Sliders, GridAndMillimetrePaperExcludeEachOther) {
    // The expected results of the steps below start from this state, with the paper on and the
    // grid off.
    ASSERT_TRUE(scene().ShowMmPaper);
    ASSERT_FALSE(scene().ShowGrid);
    // The dotted grid has thousands of silver pixels; a few more may come from the letters'
    // edges.
    const auto gridShows = [&] { return countOf(clSilver) > 1000; };
    // Both paper colours must be plentiful, so a picture with just the fine or just the coarse
    // lines does not pass.
    const auto paperShows = [&] { return countOf(MmFine) > 1000 && countOf(MmCoarse) > 1000; };
    ASSERT_TRUE(paperShows());
    ASSERT_FALSE(gridShows());
    // A click and the state both switches must have after it.
    struct Step {
        SpeedButton* button;
        bool grid;
        bool paper;
    };
    // The rows form one chain, each starting from the state the row before left, so they cannot be
    // reordered or removed singly. Together they switch each of the two on from both possible
    // states of the other, and off again.
    const Step steps[] = {
        {window.control<SpeedButton>("S10"), true,
         false},  // grid on while the paper is on: the paper goes
        {window.control<SpeedButton>("S16"), false,
         true},  // paper on while the grid is on: the grid goes
        {window.control<SpeedButton>("S10"), true, false},   // grid on again
        {window.control<SpeedButton>("S10"), false, false},  // grid off: the paper stays off
        {window.control<SpeedButton>("S16"), false, true},   // paper on alone
        {window.control<SpeedButton>("S16"), false, false},  // and off
    };
    // The same button occurs in several rows, so a failure names its row by number.
    int index = 0;
    for (const Step& step : steps) {
        EXPECT_TRUE(drawsAFrame([&] { QTest::mouseClick(step.button, Qt::LeftButton); })) << index;
        EXPECT_EQ(scene().ShowGrid, step.grid) << index;
        EXPECT_EQ(scene().ShowMmPaper, step.paper) << index;
        // The flags alone do not show that the frame was drawn to match, so the pixels are counted
        // as well.
        EXPECT_EQ(gridShows(), step.grid) << index;
        EXPECT_EQ(paperShows(), step.paper) << index;
        ++index;
    }
}

TEST_F(Sliders, TheAxesGoAndComeBackWithoutTouchingPointsOrTranslation) {
    placeRightAngle();
    window.control<TrackBar>("TB1")->setValue(30);
    const auto points = scene().Points;
    // Column 100 is far from the figure (450 to 550) and from its image 30 pixels further right,
    // so black here comes from the axis.
    EXPECT_EQ(pixel(100, AxesY), rgb(clBlack));
    QTest::mouseClick(window.control<SpeedButton>("S14"), Qt::LeftButton);
    EXPECT_FALSE(scene().ShowAxes);
    EXPECT_NE(pixel(100, AxesY), rgb(clBlack));
    QTest::mouseClick(window.control<SpeedButton>("S14"), Qt::LeftButton);
    EXPECT_TRUE(scene().ShowAxes);
    EXPECT_EQ(pixel(100, AxesY), rgb(clBlack));
    EXPECT_EQ(scene().Points, points);
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 30);
}

// --- check boxes ---

TEST_F(Sliders, HilfslinienSwitchesTheArrowsAndVertikalVersRedraws) {
    click({450, 200});
    // The point is on row 200 and its image on row 300, so the pixel tested on row 250 is halfway
    // along the arrow.
    window.control<TrackBar>("TB2")->setValue(-100);  // the image 100 pixels below A
    ASSERT_TRUE(window.control<QCheckBox>("CB2")->isChecked());
    EXPECT_EQ(pixel(450, 250), rgb(clBlack));  // the arrow's shaft
    QTest::mouseClick(window.control<QCheckBox>("CB2"), Qt::LeftButton);
    EXPECT_FALSE(window.control<QCheckBox>("CB2")->isChecked());
    EXPECT_NE(pixel(450, 250), rgb(clBlack));
    QTest::mouseClick(window.control<QCheckBox>("CB2"), Qt::LeftButton);
    EXPECT_EQ(pixel(450, 250), rgb(clBlack));
    EXPECT_TRUE(
        drawsAFrame([&] { QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton); }));
    EXPECT_TRUE(window.control<QCheckBox>("CB1")->isChecked());
}

TEST_F(Sliders, TabelleAnzeigenShowsAndHidesTheTableWithoutLosingPoints) {
    placeRightAngle();
    const auto points = scene().Points;
    const double scale = scene().Scale;
    QTest::mouseClick(window.control<QCheckBox>("CB7"), Qt::LeftButton);
    // Lets pending layout and resize events run before the sizes are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.control<QCheckBox>("CB7")->isChecked());
    EXPECT_TRUE(test::tablePart<Panel>(window, "P18")->isVisible());
    // The drawing panel keeps its size and the table takes its lowest 118 rows, leaving 672 - 118
    // = 554 for the paint box. The frame bitmap stays at the full 672.
    EXPECT_EQ(window.control<Panel>("P12")->size(), QSize(857, 672));
    EXPECT_EQ(window.control<PaintBox>("PaintBox1")->size(), QSize(857, 672 - 118));
    EXPECT_EQ(test::tablePart<Panel>(window, "P18")->geometry(), QRect(0, 672 - 118, 857, 118));
    EXPECT_EQ(window.frameBitmap().size(), QSize(857, 672));
    EXPECT_EQ(scene().Points, points);
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(scene().Scale, scale);
    // Point C, on row 300, is above the table and must still be drawn.
    EXPECT_EQ(pixel(550, 300), rgb(clRed));

    QTest::mouseClick(window.control<QCheckBox>("CB7"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::tablePart<Panel>(window, "P18")->isVisible());
    // With the table hidden, the paint box gets its 118 rows back.
    EXPECT_EQ(window.control<PaintBox>("PaintBox1")->size(), QSize(857, 672));
    EXPECT_EQ(scene().Points, points);
}

TEST_F(Sliders, AResizeKeepsSlidersLabelsAndSwitches) {
    // Brings shift and switches away from their starting values, so that a reset during the resize
    // would be noticed. Switching the grid on also takes the paper away.
    lowerHalf(window.control<SpinButton>("s15"));
    QTest::mouseClick(window.control<SpeedButton>("S10"), Qt::LeftButton);
    window.resize(1400, 900);
    window.setWindowState(Qt::WindowMaximized);
    // The new layout arrives some time after the request, so the test waits until the panel has
    // left its designed size.
    ASSERT_TRUE(waitUntil([&] { return window.control<Panel>("P12")->size() != QSize(857, 672); }));
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), -1);
    EXPECT_EQ(scene().VShift, -1);
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("-0,02"));
    EXPECT_TRUE(scene().ShowGrid);
    EXPECT_FALSE(scene().ShowMmPaper);
    EXPECT_TRUE(scene().ShowAxes);
    window.setWindowState(Qt::WindowNoState);
}

}  // namespace
}  // namespace vs::test
