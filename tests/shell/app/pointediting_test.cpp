// The pupil's mouse on the paper of the real window: adding, grabbing, dragging and deleting
// points, the origin handle and the hand cursor.
#include <gtest/gtest.h>

#include <QCursor>
#include <string>
#include <vector>

#include "lessonwindow.h"

namespace vs::test {
namespace {

// Mouse actions go in as paint-box pixels, and the tests then read the scene, the cursor and the
// drawn frame. A stored x is the mouse's x less the shift of 50, while y is unchanged, so a click
// at (600, 150) is stored as (550, 150). Slot 0 of Points holds the origin handle and the pupil's
// points follow from slot 1 in the order they were added. A press either grabs what lies near it
// or, with the left button on free paper, adds a point; a grab lasts until the release.
class PointEditing : public LessonWindowTest {
protected:
    // Points placed by left clicks, in paint-box pixels as drawn.
    void clickPoints(const std::vector<QPoint>& points) {
        // Points must lie at least 5 pixels apart on one axis, or a later click grabs an earlier
        // point and adds nothing.
        for (const QPoint& p : points) {
            click(p);
        }
    }
    // Skips the handle in slot 0 and returns a copy, so a result taken before an action can be
    // compared with the scene after it.
    std::vector<PixelPoint> stored() {
        return {scene().Points.begin() + 1, scene().Points.begin() + 1 + scene().PointCount};
    }
    Qt::CursorShape cursor() const {
        return window.control<PaintBox>("PaintBox1")->cursor().shape();
    }
};

// --- the 5-pixel tolerance, both ways round ---

struct Offset {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    QPoint delta;
    bool grabs;
};

class PressNearAPoint : public PointEditing, public ::testing::WithParamInterface<Offset> {};

// The tolerance is judged on each axis by itself: (-4, 4) still grabs although it is more than 5
// pixels away in a straight line, while (4, 5) adds because y alone is too far.
TEST_P(PressNearAPoint, GrabsWithinFourPixelsAndAddsFromFive) {
    const QPoint a(500, 200);
    click(a);
    ASSERT_EQ(scene().PointCount, 1);
    const QPoint at = a + GetParam().delta;
    press(at);
    if (GetParam().grabs) {
        EXPECT_EQ(scene().PointCount, 1);
        EXPECT_TRUE(scene().Dragging);
        EXPECT_EQ(scene().SelectedPoint, 1);
    } else {
        EXPECT_EQ(scene().PointCount, 2);
        EXPECT_FALSE(scene().Dragging);
        // For the offset (5, 0) the press is at (505, 200) and the new point is stored as (455,
        // 200).
        EXPECT_EQ(scene().Points[2], (PixelPoint{at.x() - 50, at.y()}));
    }
    release(at);
    EXPECT_FALSE(scene().Dragging);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PressNearAPoint,
    ::testing::Values(Offset{"Right4", {4, 0}, true}, Offset{"Right5", {5, 0}, false},
                      Offset{"Left4", {-4, 0}, true}, Offset{"Left5", {-5, 0}, false},
                      Offset{"Below4", {0, 4}, true}, Offset{"Above5", {0, -5}, false},
                      Offset{"Corner4", {-4, 4}, true}, Offset{"Corner4And5", {4, 5}, false}),
    [](const ::testing::TestParamInfo<Offset>& row) { return row.param.name; });

TEST_F(PointEditing, ALeftClickStoresThePointWithoutTheShiftAndDrawsIt) {
    EXPECT_TRUE(drawsAFrame([&] { click({600, 150}); }));
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{550, 150}}));
    EXPECT_EQ(pixel(600, 150), rgb(clRed));  // the middle of its marker
}

TEST_F(PointEditing, OfTwoClosePointsTheLaterIsGrabbed) {
    clickPoints({{500, 200}, {506, 200}});  // 6 apart: the second click adds
    ASSERT_EQ(scene().PointCount, 2);
    // The press is 3 pixels from both points, so either could be hit and only the order of adding
    // decides.
    press({503, 200});
    EXPECT_EQ(scene().SelectedPoint, 2);
    release({503, 200});
}

// --- the origin handle ---

TEST_F(PointEditing, APressNearTheOriginGrabsTheHandleWithoutAddingOrDrawing) {
    // This is (390, 332), 4 pixels off on both axes and so the outermost place that still grabs.
    const QPoint nearOrigin(AxesX + 4, AxesY - 4);
    EXPECT_FALSE(drawsAFrame([&] { press(nearOrigin); }));
    EXPECT_EQ(scene().PointCount, 0);
    EXPECT_TRUE(scene().Dragging);
    EXPECT_EQ(scene().SelectedPoint, 0);
    release(nearOrigin);
}

TEST_F(PointEditing, TheHandCursorShowsOverTheOriginAndOverPoints) {
    moveTo({AxesX - 4, AxesY + 4});
    EXPECT_EQ(cursor(), Qt::PointingHandCursor);
    // One pixel further left than the move before, 5 from the origin, and the hand is gone: the
    // cursor uses the same tolerance as a press.
    moveTo({AxesX - 5, AxesY});
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
    click({200, 500});
    moveTo({203, 497});
    EXPECT_EQ(cursor(), Qt::PointingHandCursor);
    moveTo({300, 300});
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
}

TEST_F(PointEditing, TheCursorStaysAsItWasWhileDragging) {
    click({200, 500});
    moveTo({201, 500});  // a move to where the mouse already is would not be reported
    ASSERT_EQ(cursor(), Qt::PointingHandCursor);
    press({200, 500});
    moveTo({250, 500});
    moveTo({600, 100});  // the point follows; the cursor is left alone
    EXPECT_EQ(cursor(), Qt::PointingHandCursor);
    release({600, 100});
    // With the button up, a move judges the cursor again; the point now lies at (600, 100), far
    // from the mouse.
    moveTo({700, 100});
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
}

TEST_F(PointEditing, ARightPressOnTheOriginDoesNothing) {
    EXPECT_FALSE(drawsAFrame([&] { click({AxesX, AxesY}, Qt::RightButton); }));
    EXPECT_EQ(scene().PointCount, 0);
    EXPECT_EQ(scene().Points[0], (PixelPoint{336, 336}));
    clickPoints({{100, 100}});
    // Repeated with a point present, since a right click near a point deletes it; near the origin
    // it must delete neither the handle nor that point.
    EXPECT_FALSE(drawsAFrame([&] { click({AxesX + 2, AxesY}, Qt::RightButton); }));
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{50, 100}}));
}

TEST_F(PointEditing, DraggingTheHandleMovesOnlyTheHandle) {
    clickPoints({{100, 100}, {150, 120}});
    const std::vector<PixelPoint> points = stored();
    const QImage before = window.frameBitmap().copy();
    press({AxesX, AxesY});
    moveTo({500, 500});
    moveTo({600, 550});
    release({600, 550});
    // The handle is stored without the shift too: 600 - 50 gives 550.
    EXPECT_EQ(scene().Points[0], (PixelPoint{550, 550}));
    EXPECT_EQ(stored(), points);
    EXPECT_EQ(window.frameBitmap(), before);  // nothing is drawn from the handle
    moveTo({600, 550});
    EXPECT_EQ(cursor(), Qt::PointingHandCursor);
    // A click where the axes cross now adds a point there.
    click({AxesX, AxesY});
    // The handle has left this spot, so the click hits nothing and 386 - 50 gives a point at x
    // 336, where the handle used to be.
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(scene().Points[3], (PixelPoint{336, 336}));
}

// --- limits, deleting, clicks that do nothing ---

TEST_F(PointEditing, AtEightPointsAFurtherClickOnlyRedraws) {
    for (int i = 0; i < 8; ++i) {
        // Neighbours are 40 pixels apart in both directions, so no click grabs an earlier point.
        click({100 + 40 * i, 100 + (i % 2) * 40});
    }
    ASSERT_EQ(scene().PointCount, 8);
    const std::vector<PixelPoint> eight = stored();
    EXPECT_TRUE(drawsAFrame([&] { click({700, 600}); }));
    EXPECT_EQ(stored(), eight);
    // Eight points fill slots 1 to 8; slot 9 would hold a ninth and must stay untouched.
    EXPECT_EQ(scene().Points[9], (PixelPoint{0, 0}));
    EXPECT_NE(pixel(700, 600), rgb(clRed));
}

TEST_F(PointEditing, RightOrMiddlePressesOnFreePaperChangeNothing) {
    clickPoints({{100, 100}});
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        EXPECT_FALSE(drawsAFrame([&] { click({400, 400}, button); })) << button;
        EXPECT_EQ(stored(), (std::vector<PixelPoint>{{50, 100}})) << button;
    }
}

TEST_F(PointEditing, AMiddlePressOnAPointNeitherGrabsNorDeletes) {
    clickPoints({{100, 100}});
    // Only the press is inside the step, so Dragging can be checked while the button is still
    // down.
    EXPECT_FALSE(drawsAFrame([&] { press({100, 100}, Qt::MiddleButton); }));
    EXPECT_FALSE(scene().Dragging);
    release({100, 100}, Qt::MiddleButton);
    EXPECT_EQ(scene().PointCount, 1);
}

TEST_F(PointEditing, RightClickingCAmongAToDLetsDBecomeC) {
    const QPoint a(100, 100), b(200, 100), c(200, 200), d(100, 200);
    clickPoints({a, b, c, d});
    // The click is 3 pixels off c on each axis, within reach of c alone.
    EXPECT_TRUE(drawsAFrame([&] { click(c + QPoint(3, -3), Qt::RightButton); }));
    EXPECT_EQ(scene().PointCount, 3);
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{50, 100}, {150, 100}, {50, 200}}));
    // The last point moves down into slot 3, and the slot it leaves is reset to zero.
    EXPECT_EQ(scene().Points[4], (PixelPoint{0, 0}));
    EXPECT_NE(pixel(c.x(), c.y()), rgb(clRed));
    // The former fourth point keeps its place on the paper; only its slot has changed.
    EXPECT_EQ(pixel(d.x(), d.y()), rgb(clRed));
}

TEST_F(PointEditing, PressingAndReleasingAPointWithoutMovingLeavesEverything) {
    clickPoints({{300, 300}});
    const std::vector<PixelPoint> before = stored();
    // The press is 2 pixels right of the point and 1 below it, so a grab alone must not pull the
    // point to the mouse.
    EXPECT_FALSE(drawsAFrame([&] {
        press({302, 301});
        release({302, 301});
    }));
    EXPECT_EQ(stored(), before);
}

// --- double clicks and drags ---

TEST_F(PointEditing, ADoubleClickAddsOnePointAndItsSecondPressGrabsIt) {
    doubleClick({420, 250});
    // The first press adds the point. The second lands exactly on it and counts as a hit, so no
    // second point appears.
    EXPECT_EQ(scene().PointCount, 1);
    EXPECT_EQ(scene().SelectedPoint, 1);  // set only by a press that hits
    EXPECT_FALSE(scene().Dragging);       // released again
}

TEST_F(PointEditing, TheSecondPressOfADoubleClickDragsThePointJustAdded) {
    // The window system's double-click event, without the release that follows it.
    QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, {420, 250});
    // These events go straight to the paint box, so the button counts as held until the release
    // below and the move in between is a drag.
    QTest::mouseDClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, {420, 250});
    EXPECT_TRUE(scene().Dragging);
    QTest::mouseMove(window.control<PaintBox>("PaintBox1"), {480, 300});
    QTest::mouseRelease(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, {480, 300});
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{430, 300}}));
}

TEST_F(PointEditing, ADragFollowsTheMouseAndRedrawsOnEveryMove) {
    clickPoints({{300, 300}, {400, 300}});
    // Pressed before the measured step, so that the frame found there can only come from the move.
    press({300, 300});
    EXPECT_TRUE(drawsAFrame([&] { moveTo({320, 340}); }));
    // drawsAFrame() ends by drawing the window again, so this pixel shows the point at its new
    // stored place.
    EXPECT_EQ(pixel(320, 340), rgb(clRed));
    EXPECT_NE(pixel(300, 300), rgb(clRed));
    release({320, 340});
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{270, 340}, {350, 300}}));
    EXPECT_FALSE(drawsAFrame([&] { moveTo({500, 500}); }));  // released: no drag
}

TEST_F(PointEditing, APointDraggedOutOfThePaintBoxStaysCounted) {
    clickPoints({{300, 300}, {400, 300}});
    press({300, 300});
    // Past the right edge, over the control column, and past the top left corner of the
    // window: the paint box keeps the mouse while the button is held.
    moveTo({900, 700});
    // Positions are not held to the paper: 900 - 50 gives 850, and y 700 lies below the paint
    // box's 672 rows.
    EXPECT_EQ(scene().Points[1], (PixelPoint{850, 700}));
    moveTo({-20, -20});
    release({-20, -20});
    EXPECT_FALSE(scene().Dragging);
    EXPECT_EQ(scene().PointCount, 2);
    // The stored place may even be negative: -20 - 50 gives -70.
    EXPECT_EQ(stored(), (std::vector<PixelPoint>{{-70, -20}, {350, 300}}));
    // Still one of the eight.
    for (int i = 0; i < 7; ++i) {
        // Two points exist, so six of these seven clicks add one and the seventh finds the store
        // full. Had the point outside been dropped from the count, all seven would be added.
        click({100 + 40 * i, 500});
    }
    EXPECT_EQ(scene().PointCount, 8);
    EXPECT_EQ(scene().Points[1], (PixelPoint{-70, -20}));
}

TEST_F(PointEditing, AfterAResizeTheStoreIsEmptyAndTheNewOriginGrabsTheHandle) {
    clickPoints({{300, 300}, {400, 300}});
    window.resize(1400, 900);
    window.setWindowState(Qt::WindowMaximized);
    // The new size may arrive only after the window system has answered, so the test waits for the
    // panel to leave its designed size before reading the scene.
    ASSERT_TRUE(waitUntil([&] { return window.control<Panel>("P12")->size() != QSize(857, 672); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(scene().PointCount, 0);
    const PixelPoint origin = scene().Points[0];
    EXPECT_NE(origin, (PixelPoint{336, 336}));
    // The handle is stored without the shift, so the shift is added back to get the mouse
    // position. It is read from the engine because the geometry may have changed with the size.
    press({origin.x + window.engine().geometry().XShift, origin.y});
    EXPECT_EQ(scene().PointCount, 0);
    EXPECT_TRUE(scene().Dragging);
    EXPECT_EQ(scene().SelectedPoint, 0);
    release({origin.x + window.engine().geometry().XShift, origin.y});
    window.setWindowState(Qt::WindowNoState);
}

}  // namespace
}  // namespace vs::test
