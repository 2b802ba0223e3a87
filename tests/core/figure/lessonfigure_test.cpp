// The engine's figure: what the pupil built as a figure in units, and a figure opened in the
// lesson as the lesson's own controls would set it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"
#include "core/scene/numbertext.h"
#include "support/engineprobe.h"

namespace vs {
namespace {

// Checks both ways between the engine and a Figure: engine.figure() reads the scene out in units,
// and openFigure sets the scene from units, at 50 pixels to the unit from the origin with y
// upwards. The tests drive the engine through its mouse, slider, button and table calls or open a
// figure, then compare scene, controls, captions and table. Lesson supplies a shown engine with no
// pending changes, and buildHouse gives several tests the same drawing.
constexpr BoxSize Designed{857, 672};  // origin 336, XShift 50
constexpr BoxSize Board{1400, 900};    // origin 450, XShift 250

struct Lesson {
    explicit Lesson(BoxSize panel) {
        engine.FormCreate(panel);
        engine.FormShow();
        // Clears what creating and showing the form noted, so changes() later reports what the
        // test's own calls did.
        engine.clearChanges();
    }
    const Scene& scene() const { return engine.scene(); }
    std::string caption(std::string_view control) const {
        return engine.controls().state(control).caption;
    }
    LessonEngine engine;
};

// What a pupil builds with the mouse and the controls: three points, both sliders moved, the
// grid, no axes, no arrows, the vertical animation and the table.
void buildHouse(LessonEngine& engine) {
    // XShift is read from the engine, but 336 is the origin of the Designed panel: on another
    // panel size the same clicks would give other units.
    const int x = engine.geometry().XShift;
    // 150 pixels left of the origin and 100 above it is the point -3, 2; pixel y grows downwards,
    // hence 336 - 100.
    engine.PB1MD(MouseButton::Left, x + 336 - 150, 336 - 100);
    // The release at 0, 0 does not move the point, which stays where it was pressed.
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.PB1MD(MouseButton::Left, x + 336 - 50, 336 - 100);
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.PB1MD(MouseButton::Left, x + 336 - 51, 336 - 226);
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.trackBarScrolled("TB1", 201);
    engine.trackBarScrolled("TB2", -100);
    // Besides showing the grid, this leaves the millimetre paper off, which is on from the start.
    engine.buttonClicked("S10");
    engine.buttonClicked("S14");
    engine.checkBoxClicked("CB2", false);
    engine.checkBoxClicked("CB1", true);
    engine.checkBoxClicked("CB7", true);
}

// Ties the reader's defaults for missing keys to the engine's starting state: if one changes, the
// other has to follow.
TEST(LessonFigure, TheLessonStartsWithTheFigureAFileWithoutOptionalKeysGives) {
    const Lesson lesson(Designed);
    const FigureReading minimal =
        readFigure(R"({"format": "verschiebung-figur", "version": 1, "points": []})");
    ASSERT_TRUE(minimal.ok());
    EXPECT_EQ(lesson.engine.figure(), *minimal.figure());
}

TEST(LessonFigure, WhatThePupilBuiltIsTheFigureInTheTablesUnits) {
    Lesson lesson(Designed);
    buildHouse(lesson.engine);
    Figure expected;
    // The third point was clicked 51 pixels left of the origin and 226 above: -51 / 50 = -1.02 and
    // 226 / 50 = 4.52. The sliders' 201 and -100 give the shift 4.02, -2 by the same division.
    expected.points = {{-3, 2}, {-1, 2}, {-1.02, 4.52}};
    expected.shift = {4.02, -2};
    expected.switches = {true, false, false, false, true, true};
    EXPECT_EQ(lesson.engine.figure(), expected);
    // The same numbers as the table shows.
    EXPECT_EQ(lesson.engine.table().cell(1, 3), "-1,02");
    EXPECT_EQ(lesson.engine.table().cell(2, 3), "4,52");
}

TEST(LessonFigure, AFigureThroughFileAndLinkOpensAsItWasBuilt) {
    Lesson built(Designed);
    buildHouse(built.engine);
    Figure saved = built.engine.figure();
    saved.title = "Haus";
    for (const FigureReading& reading :
         {readFigure(writeFigure(saved)), readFigureLink(figureLink(saved))}) {
        ASSERT_TRUE(reading.ok()) << reading.message();
        // A new lesson for each reading, so nothing the file set can hide a fault in the link.
        Lesson opened(Designed);
        opened.engine.openFigure(*reading.figure());
        EXPECT_EQ(opened.engine.figure(), saved);
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(opened.scene().Points[static_cast<std::size_t>(k)],
                      built.scene().Points[static_cast<std::size_t>(k)])
                << k;
        }
        EXPECT_EQ(opened.scene().PointCount, 3);
        EXPECT_EQ(opened.scene().HShift, 201);
        EXPECT_EQ(opened.scene().VShift, -100);
        EXPECT_EQ(opened.caption("L7"), "4,02");
        EXPECT_EQ(opened.caption("L8"), "-2");
        EXPECT_TRUE(opened.scene().ShowGrid);
        EXPECT_FALSE(opened.scene().ShowMmPaper);
        EXPECT_FALSE(opened.scene().ShowAxes);
        EXPECT_FALSE(opened.engine.arrows());
        EXPECT_TRUE(opened.engine.controls().state("S10").checked);  // the switch shows it
        EXPECT_TRUE(opened.engine.controls().isShowing("P18"));
        EXPECT_EQ(opened.engine.paintBoxSize(), built.engine.paintBoxSize());
        EXPECT_EQ(opened.engine.table().cell(1, 3), "-1,02");
        // The constructor cleared the changes, so this mark comes from openFigure.
        EXPECT_TRUE(opened.engine.changes().frame);
    }
}

TEST(LessonFigure, AFigureKeepsItsPlaceInUnitsOnAnyPanelSize) {
    Lesson small(Designed);
    buildHouse(small.engine);
    const Figure figure = small.engine.figure();
    Lesson large(Board);
    large.engine.openFigure(figure);
    EXPECT_EQ(large.engine.figure(), figure);
    const std::int32_t o1 = small.engine.geometry().OriginPx;
    const std::int32_t o2 = large.engine.geometry().OriginPx;
    // With equal origins the comparisons below would prove nothing.
    ASSERT_NE(o1, o2);
    for (int k = 1; k <= 3; ++k) {
        const PixelPoint p1 = small.scene().Points[static_cast<std::size_t>(k)];
        const PixelPoint p2 = large.scene().Points[static_cast<std::size_t>(k)];
        // The distance in pixels is the same on both panels, so a unit is 50 pixels on either: the
        // first point lies at x 186 with origin 336 and at 300 with origin 450.
        EXPECT_EQ(p2.x - o2, p1.x - o1) << k;
        EXPECT_EQ(p2.y - o2, p1.y - o1) << k;
    }
    // The table shows the same texts on both.
    for (int column = 0; column < 9; ++column) {
        for (int row = 1; row < 6; ++row) {
            EXPECT_EQ(large.engine.table().cell(column, row),
                      small.engine.table().cell(column, row));
        }
    }
}

TEST(LessonFigure, FarPointsAreClampedByTheRuleOfTypedTableCoordinates) {
    Figure far;
    far.points = {{1e6, -1e6}, {-1e300, 1e300}, {1.234, 0.011}, {0.25, 0.75}, {2000, -2000}};
    Lesson opened(Designed);
    opened.engine.openFigure(far);
    // The same coordinates typed into the table and read back.
    Lesson typed(Designed);
    // A comma and a point both serve as the decimal sign, and exponents are read too.
    const char* texts[][2] = {{"1000000", "-1000000"},
                              {"-1e300", "1e300"},
                              {"1,234", "0.011"},
                              {"0,25", "0.75"},
                              {"2000", "-2000"}};
    for (int k = 1; k <= 5; ++k) {
        typed.engine.cellEdited(1, k, texts[k - 1][0]);
        typed.engine.cellEdited(2, k, texts[k - 1][1]);
    }
    typed.engine.B3Click();
    // Makes sure that the typed rows have become points before the two scenes are compared.
    ASSERT_EQ(typed.scene().PointCount, 5);
    EXPECT_EQ(opened.scene().PointCount, 5);
    // Runs to MaxPoints, so the slots after the fifth point have to agree as well.
    for (int k = 1; k <= MaxPoints; ++k) {
        EXPECT_EQ(opened.scene().Points[static_cast<std::size_t>(k)],
                  typed.scene().Points[static_cast<std::size_t>(k)])
            << k;
    }
    // Both coordinates end at the positive limit: a large negative y in units lies far below the
    // origin, where pixel y is large.
    EXPECT_EQ(opened.scene().Points[1], (PixelPoint{PixelLimit, PixelLimit}));
    EXPECT_EQ(opened.scene().Points[2], (PixelPoint{-PixelLimit, -PixelLimit}));
    EXPECT_EQ(opened.scene().Points[3], (PixelPoint{336 + 62, 336 - 1}));   // 61.7 and 0.55
    EXPECT_EQ(opened.scene().Points[4], (PixelPoint{336 + 12, 336 - 38}));  // halves to even
    // Clamping cannot be undone: the figure read out has units worked back from the clamped pixel,
    // not the 1e6 that was opened.
    EXPECT_EQ(opened.engine.figure().points[0],
              (UnitPair{(PixelLimit - 336) / 50.0, -(PixelLimit - 336) / 50.0}));
}

TEST(LessonFigure, ShiftsAreRoundedToASliderPositionAndClampedToItsRange) {
    struct Case {
        UnitPair shift;
        // Expected slider positions, one per pixel: units times 50, rounded and held to -400..400.
        // A shift of 100 would be 5000 and becomes 400.
        int tb1;
        int tb2;
        // The captions follow the slider and not the figure: 0.25 gives 12.5, which rounds to
        // position 12, and 12 / 50 is shown as 0,24.
        const char* l7;
        const char* l8;
    };
    const Case cases[] = {
        {{8, -8}, 400, -400, "8", "-8"},           {{100, -1e300}, 400, -400, "8", "-8"},
        {{0.013, -0.011}, 1, -1, "0,02", "-0,02"},  // 0.65 and -0.55 pixels
        {{0.25, -0.75}, 12, -38, "0,24", "-0,76"},  // exact halves to even
        {{-7.98, 0}, -399, 0, "-7,98", "0"},
    };
    for (const Case& c : cases) {
        Lesson lesson(Designed);
        Figure f;
        f.shift = c.shift;
        lesson.engine.openFigure(f);
        EXPECT_EQ(lesson.engine.controls().state("TB1").position, c.tb1);
        EXPECT_EQ(lesson.engine.controls().state("TB2").position, c.tb2);
        EXPECT_EQ(lesson.scene().HShift, c.tb1);
        EXPECT_EQ(lesson.scene().VShift, c.tb2);
        EXPECT_EQ(lesson.caption("L7"), c.l7);
        EXPECT_EQ(lesson.caption("L8"), c.l8);
    }
}

TEST(LessonFigure, OpeningStopsTheAnimationAndEndsADrag) {
    Lesson lesson(Designed);
    // 436 less XShift 50 and origin 336 leaves 50 pixels, so the point is at 1, 1. A second press
    // on the same spot grabs it.
    lesson.engine.PB1MD(MouseButton::Left, 436, 286);  // a point
    lesson.engine.PB1MU(MouseButton::Left, 436, 286);
    lesson.engine.PB1MD(MouseButton::Left, 436, 286);  // grabbed and held
    // Starts the timer while the mouse button is still held, so one opening has to end both the
    // animation and the drag.
    lesson.engine.buttonClicked("D2");
    ASSERT_NE(lesson.engine.timerInterval(), 0);
    ASSERT_TRUE(lesson.scene().Dragging);
    lesson.engine.openFigure(Figure{});
    EXPECT_EQ(lesson.engine.timerInterval(), 0);
    EXPECT_FALSE(lesson.scene().Running);
    EXPECT_EQ(lesson.caption("D2"), "Simulation");
    EXPECT_FALSE(lesson.scene().Dragging);
    lesson.engine.PB1MM(600, 400);  // no longer drags anything
    EXPECT_EQ(lesson.scene().PointCount, 0);
}

TEST(LessonFigure, SwitchesFollowTheLessonsRulesAndTheTableShowsAndHides) {
    Lesson lesson(Designed);
    Figure both;
    both.switches.grid = true;  // and the millimetre paper, on from the start
    both.switches.table = true;
    lesson.engine.openFigure(both);
    EXPECT_TRUE(lesson.scene().ShowMmPaper);
    EXPECT_FALSE(lesson.scene().ShowGrid);  // as a click on each in turn leaves them
    EXPECT_TRUE(lesson.engine.controls().isShowing("P18"));
    EXPECT_EQ(lesson.engine.paintBoxSize(), (BoxSize{857, 672 - 118}));
    // The drawing has lost 118 pixels of height to the table, yet the origin must stay: points are
    // kept in pixels and would stand for other units if it moved.
    EXPECT_EQ(lesson.engine.geometry().OriginPx, 336);  // no scene reset
    lesson.engine.openFigure(Figure{});
    EXPECT_FALSE(lesson.engine.controls().isShowing("P18"));
    EXPECT_EQ(lesson.engine.paintBoxSize(), Designed);
}

TEST(LessonFigure, OnlyTheFirstEightPointsOfAFigureAreTakenAndTheRestAreAtTheOrigin) {
    Lesson lesson(Designed);
    Figure many;
    // Made in code because a file with nine points is refused, as the next test shows; openFigure
    // keeps to the bound on its own.
    for (int k = 1; k <= 12; ++k) {
        many.points.push_back(UnitPair{static_cast<double>(k), 0});
    }
    lesson.engine.openFigure(many);
    EXPECT_EQ(lesson.scene().PointCount, MaxPoints);
    // Slots count from 1, so the eighth point, 8 units or 400 pixels to the right, is the last one
    // taken.
    EXPECT_EQ(lesson.scene().Points[8], (PixelPoint{336 + 400, 336}));
    EXPECT_EQ(lesson.scene().Points[9], PixelPoint{});
    Figure two;
    two.points = {{1, 1}, {2, 2}};
    lesson.engine.openFigure(two);
    EXPECT_EQ(lesson.scene().PointCount, 2);
    for (int k = 3; k <= MaxPoints; ++k) {
        // These slots held points of the figure before; opening puts them back to the origin, so
        // nothing of the old figure is left in them.
        EXPECT_EQ(lesson.scene().Points[static_cast<std::size_t>(k)], (PixelPoint{336, 336}));
    }
}

TEST(LessonFigure, ARefusedFileLeavesTheLessonAsItWas) {
    Lesson lesson(Designed);
    buildHouse(lesson.engine);
    // Building left changes noted; clearing them lets the last check see what the refused texts
    // cause.
    lesson.engine.clearChanges();
    const Figure before = lesson.engine.figure();
    // A copy, since the engine's scene has to be compared with its earlier state.
    const Scene scene = lesson.scene();
    for (const std::string_view bad :
         {std::string_view("{\"format\": \"verschiebung-figur\", \"version\": 1, \"points\": "
                           "[[1, 1], [2, 2], [3, 3], [4, 4], [5, 5], [6, 6], [7, 7], [8, 8], "
                           "[9, 9]]}"),
          std::string_view("{\"format\": \"verschiebung-figur\", \"version\": 2}"),
          std::string_view("{\"format\": \"verschiebung-figur\", \"version\": 1, \"points\": "
                           "[[1, 1]], \"switches\": {\"grid\": 1}}"),
          std::string_view("#figur=e30")}) {
        // The reader refuses the text before the engine is called, which is why the lesson keeps
        // its state.
        const FigureReading reading = bad.starts_with("#") ? readFigureLink(bad) : readFigure(bad);
        ASSERT_FALSE(reading.ok()) << bad;
        if (reading.ok()) {
            lesson.engine.openFigure(*reading.figure());
        }
    }
    EXPECT_EQ(lesson.engine.figure(), before);
    EXPECT_EQ(lesson.scene().Points, scene.Points);
    EXPECT_FALSE(lesson.engine.changes().any());
}

TEST(LessonFigure, OpeningAsksFirstOnlyOverPointsThePupilPlaced) {
    Lesson lesson(Designed);
    EXPECT_FALSE(lesson.engine.asksBeforeOpening());
    lesson.engine.trackBarScrolled("TB1", 100);
    lesson.engine.buttonClicked("S10");
    EXPECT_FALSE(lesson.engine.asksBeforeOpening()) << "a shift and a switch are no points";
    const int x = lesson.engine.geometry().XShift;
    lesson.engine.PB1MD(MouseButton::Left, x + 100, 100);
    lesson.engine.PB1MU(MouseButton::Left, x + 100, 100);
    EXPECT_TRUE(lesson.engine.asksBeforeOpening());
    // A right press on the point takes it away; the count below confirms this before the question
    // is asked again.
    lesson.engine.PB1MD(MouseButton::Right, x + 100, 100);
    lesson.engine.PB1MU(MouseButton::Right, x + 100, 100);
    EXPECT_EQ(lesson.scene().PointCount, 0);
    EXPECT_FALSE(lesson.engine.asksBeforeOpening()) << "the only point was taken away again";
    Figure opened;
    opened.points = {{1, 1}, {2, 1}, {2, 2}};
    lesson.engine.openFigure(opened);
    EXPECT_TRUE(lesson.engine.asksBeforeOpening()) << "an opened figure's points count too";
}

}  // namespace
}  // namespace vs
