/*
 * Two rules for the changed signal are checked here. A program assignment raises it only if the
 * position, once clamped to the range, really differs; a user action raises it once even when the
 * position cannot move. The fixture logs the position read at each signal in seen. Because setting
 * a start position may itself be logged, tests clear seen between the preparation and the action
 * they check.
 */
#include "shell/widgets/trackbar.h"

#include <gtest/gtest.h>

#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <vector>

#include "widgettesthelpers.h"

namespace vs {
namespace {

// Exposes where the style puts the thumb, so that presses can aim at it or beside it.
class ProbeBar : public TrackBar {
public:
    // Computed afresh on each call from the bar's present state, so a rectangle taken earlier does
    // not follow the thumb when the value, the size or the thumb length changes.
    QRect handleRect() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

// The lesson's slider: -400..400, page size 5, ticks every 25, 128 x 30 pixels. Every change
// event records the position the handler would read.
class TrackBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar.setMinimum(-400);
        bar.setMaximum(400);
        bar.setTickInterval(25);
        bar.setPageStep(5);
        bar.setThumbLength(18);
        bar.setValue(0);
        bar.resize(128, 30);
        // Connected after the settings, so that none of them shows up in seen.
        QObject::connect(&bar, &TrackBar::changed, [this] { seen.push_back(bar.value()); });
    }

    // Sends a wheel event straight to the bar, aimed at its centre with no button held. It is
    // handled before the call returns, so seen can be read at once.
    void sendWheel(int angleDelta) {
        const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
        QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
    }

    ProbeBar bar;
    std::vector<int> seen;
};

TEST_F(TrackBarTest, HasTheLessonSettings) {
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar.tickInterval(), 25);
    EXPECT_EQ(bar.tickInterval(), 25);
    EXPECT_EQ(bar.pageStep(), 5);
    EXPECT_EQ(bar.singleStep(), 1);
    EXPECT_EQ(bar.thumbLength(), 18);
    // For a horizontal bar the thumb length is the height of the handle, across the direction of
    // travel.
    EXPECT_EQ(bar.handleRect().height(), 18);
    bar.setThumbLength(24);
    EXPECT_EQ(bar.handleRect().height(), 24);
}

struct Assignment {
    const char* name;
    int start;
    int assigned;
    int position;
    int events;
};

class TrackBarAssignmentTest : public TrackBarTest,
                               public ::testing::WithParamInterface<Assignment> {};

TEST_P(TrackBarAssignmentTest, RaisesChangedOnlyWhenTheClampedPositionDiffers) {
    const Assignment& row = GetParam();
    bar.setValue(row.start);
    seen.clear();
    bar.setValue(row.assigned);
    EXPECT_EQ(bar.value(), row.position);
    ASSERT_EQ(static_cast<int>(seen.size()), row.events);
    // front() may only be read when something was logged; rows with no event have an empty list.
    if (row.events == 1) {
        EXPECT_EQ(seen.front(), row.position);
    }
}

// Clamping comes before the comparison: 406 from 390 becomes 400 and counts as a change, while 401
// from 400 becomes 400 again and stays silent.
INSTANTIATE_TEST_SUITE_P(Assignments, TrackBarAssignmentTest,
                         ::testing::Values(Assignment{"InRange", 0, 25, 25, 1},
                                           Assignment{"SameValue", 25, 25, 25, 0},
                                           Assignment{"AboveMaxClamps", 390, 406, 400, 1},
                                           Assignment{"AboveMaxAtMax", 400, 401, 400, 0},
                                           Assignment{"BelowMinClamps", 0, -100000, -400, 1},
                                           Assignment{"BelowMinAtMin", -400, -401, -400, 0},
                                           Assignment{"HugeAtMax", 400, 2147483647, 400, 0}),
                         [](const ::testing::TestParamInfo<Assignment>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(TrackBarTest, RangeChangeThatMovesThePositionRaisesChangedOnce) {
    bar.setValue(300);
    seen.clear();
    // The new maximum pulls the position from 300 down to 100, which counts as a change although
    // nobody assigned a value.
    bar.setMaximum(100);
    EXPECT_EQ(seen, std::vector<int>{100});
    bar.setMinimum(-50);  // the position stays inside
    EXPECT_EQ(seen, std::vector<int>{100});
}

struct SliderKeyStep {
    const char* name;
    int start;
    Qt::Key key;
    int position;
};

class TrackBarKeyTest : public TrackBarTest, public ::testing::WithParamInterface<SliderKeyStep> {};

TEST_P(TrackBarKeyTest, EveryKeyRaisesChangedExactlyOnceAfterTheMove) {
    const SliderKeyStep& row = GetParam();
    bar.setValue(row.start);
    seen.clear();
    QTest::keyClick(&bar, row.key);
    EXPECT_EQ(bar.value(), row.position);
    // One comparison checks both the number of events and the position the handler saw. Unlike an
    // assignment, Right at 400 still logs {400}.
    EXPECT_EQ(seen, std::vector<int>{row.position});
}

// The last row would reach 398 + 5 = 403 and is cut to 400.
INSTANTIATE_TEST_SUITE_P(
    Keys, TrackBarKeyTest,
    ::testing::Values(SliderKeyStep{"RightAddsOne", 0, Qt::Key_Right, 1},
                      SliderKeyStep{"LeftTakesOne", 0, Qt::Key_Left, -1},
                      SliderKeyStep{"PageUpAddsAPage", 0, Qt::Key_PageUp, 5},
                      SliderKeyStep{"PageDownTakesAPage", 0, Qt::Key_PageDown, -5},
                      SliderKeyStep{"HomeGoesToMin", 17, Qt::Key_Home, -400},
                      SliderKeyStep{"EndGoesToMax", 17, Qt::Key_End, 400},
                      SliderKeyStep{"RightAtMaxStays", 400, Qt::Key_Right, 400},
                      SliderKeyStep{"LeftAtMinStays", -400, Qt::Key_Left, -400},
                      SliderKeyStep{"PageUpNearMaxClamps", 398, Qt::Key_PageUp, 400}),
    [](const ::testing::TestParamInfo<SliderKeyStep>& row) { return std::string(row.param.name); });

TEST_F(TrackBarTest, WheelNotchRaisesChangedOnceAlsoAtAnEnd) {
    sendWheel(120);
    ASSERT_EQ(seen.size(), 1U);
    // How far one notch goes depends on the wheel setting of the system, so the test asks only
    // that the bar moved and that the logged position is the final one.
    EXPECT_NE(seen.back(), 0);
    EXPECT_EQ(seen.back(), bar.value());
    // This assignment is logged as well, hence the clear before the second notch.
    bar.setValue(400);
    seen.clear();
    sendWheel(120);
    EXPECT_EQ(seen, std::vector<int>{400});
}

TEST_F(TrackBarTest, PressOnTheBarBesideTheThumbStepsAPageOnce) {
    const QRect handle = bar.handleRect();
    const QPoint right(bar.width() - 3, handle.center().y());
    // Makes sure that the point, three pixels in from the right edge, misses the thumb under the
    // style in use; otherwise the click would grab it.
    ASSERT_GT(right.x(), handle.right());
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, right);
    // The press moves one page of 5 towards the mouse; it does not jump to the place pressed.
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(seen, std::vector<int>{5});
}

TEST_F(TrackBarTest, ThumbPressAndReleaseWithoutMovingRaisesChangedOnce) {
    const QPoint thumb = bar.handleRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
    // Shows that the press caught the thumb and not the bar beside it, which would have stepped a
    // page.
    EXPECT_TRUE(bar.isSliderDown());
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
    EXPECT_EQ(bar.value(), 0);
    // The single event belongs to the whole press and release, and it reports the unchanged
    // position.
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(TrackBarTest, DraggingTheThumbRaisesChangedPerMoveAndOnRelease) {
    const QPoint thumb = bar.handleRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
    const QPoint moved = thumb + QPoint(20, 0);
    test::moveMouse(&bar, moved, Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1U);
    // How many positions 20 pixels are worth depends on the style, so the position reached is kept
    // as the reference for the checks that follow.
    const int dragged = bar.value();
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(seen.front(), dragged);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, moved);
    // The release happens where the drag ended, so the same position is logged a second time.
    EXPECT_EQ(seen, (std::vector<int>{dragged, dragged}));
}

TEST_F(TrackBarTest, ChangeHandlerMayAssignAgainWithoutBeingRaisedTwiceForTheUserAction) {
    // A handler that nudges the slider back: the nudge is a program assignment of its own.
    bool nudged = false;
    // Slots run in the order they were connected, so the fixture logs 1 before this handler
    // assigns 0. That assignment raises changed again from within and logs 0. A further entry
    // would mean that the key press had been announced twice.
    QObject::connect(&bar, &TrackBar::changed, [this, &nudged] {
        if (!nudged && bar.value() == 1) {
            nudged = true;
            bar.setValue(0);
        }
    });
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace vs
