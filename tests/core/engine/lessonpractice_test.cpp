// Practice in the engine: entering and leaving with the lesson kept as it was, the pupil's
// answers by mouse, keys, sliders and table, the feedback, hint and solution, the series' code,
// the end of a series, and the paper as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/frontend/practicekeys.h"
#include "core/practice/practicedrawing.h"
#include "core/practice/seriescode.h"
#include "core/table/tableplaces.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Op;
using test::RecordingCanvas;

// The height of 672 puts the origin at pixel 336, the number used in the click positions of the
// tests below.
constexpr BoxSize Designed{857, 672};

// Builds the code of a series of five tasks, which is why the captions below read "von 5". The
// fixed seed gives the same tasks on every run; the tests read the numbers from task() and do not
// write them down, so another seed changes only the figures. An empty kind stands for a mix.
std::string codeOf(std::optional<TaskKind> kind, int level = 1, std::uint32_t seed = 77) {
    return writeSeriesCode({kind, level, 5, seed});
}

// Starts the engine as the lesson does and clears the changes of the start, so a test sees what
// practice itself reports. The helpers act as the pupil would, by clicks, keys and typed cells,
// and read the results back from the controls.
class PracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.FormCreate(Designed);
        engine.FormShow();
        engine.clearChanges();
    }

    // Dereferences practiceSeries() directly, so call it after practice has been entered.
    const PracticeSeries& series() const { return *engine.practiceSeries(); }
    // The current task of the series. D6 can move on to the next one, so ask again after it and do
    // not keep the reference.
    const PracticeTask& task() const { return series().task(); }
    const ControlState& state(std::string_view name) const { return engine.controls().state(name); }
    // Joins the lines of M4 and ends each with a line break. A comparison with "Richtig!\n"
    // therefore also proves that there is no second line.
    std::string feedback() const {
        std::string all;
        for (const std::string& line : state("M4").items) {
            all += line + "\n";
        }
        return all;
    }

    // Turns a grid point into a window pixel with the geometry of the moment, then presses and
    // releases at the same place, so nothing is dragged.
    void click(GridPoint at, MouseButton button = MouseButton::Left) {
        const PixelPoint p = practicePixel(engine.geometry(), at);
        engine.PB1MD(button, p.x, p.y);
        engine.PB1MU(button, p.x, p.y);
    }
    void placeAll(const std::vector<GridPoint>& points) {
        for (const GridPoint p : points) {
            click(p);
        }
    }
    // Offers the key to the window first, which knows shortcuts such as Ctrl+U, and to the paper
    // only if the window passes it on. The paper is told whether practice is on, because its keys
    // depend on that. The resulting step goes to the engine in either case.
    void key(Key k, bool control = false) {
        const KeyPress press{k, false, control, false, false, false};
        PracticeKeyStep step = windowKey(press);
        if (step.action == PracticeKeyAction::Pass) {
            step = paperKey(press, engine.isPractising());
        }
        engine.takePracticeKey(step);
    }
    // Counts image points from 0, while imagePlace counts from 1. The place found holds the name,
    // with x one column to the right and y two. B3Click reads the typed cells back; without it the
    // answer would stay in the table and not reach the series.
    void typeImage(int k, std::string_view x, std::string_view y) {
        const TableCell place = imagePlace(k + 1);
        engine.cellEdited(place.column + 1, place.row, x);
        engine.cellEdited(place.column + 2, place.row, y);
        engine.B3Click();
    }
    // The practice column or a control inside it.
    bool isPracticeColumn(int index) const {
        // Climbs from the control through its parents by name. The climb ends at P33, which counts
        // as part of the column itself, or when a parent's name belongs to no control and indexOf
        // gives None.
        for (; index != ControlModel::None;
             index = engine.controls().indexOf(engine.controls().design(index).parent)) {
            if (engine.controls().design(index).name == "P33") {
                return true;
            }
        }
        return false;
    }
    // Draws the figure on a fresh canvas and picks the ellipses in the given pen colour that are
    // not filled, so a filled point of the same colour is not taken for a mark.
    std::vector<test::Call> rings(Colour colour) {
        RecordingCanvas canvas;
        engine.drawFigure(canvas);
        std::vector<test::Call> found;
        for (const test::Call& call : canvas.only(Op::Ellipse)) {
            if (call.pen.colour == colour && call.brush.style == BrushStyle::Clear) {
                found.push_back(call);
            }
        }
        return found;
    }

    LessonEngine engine;
};

// Points, a moved slider, a switch, the table with a cell typed but not read back, and the
// animation running: all of it is there again after practice, and the animation runs on.
TEST_F(PracticeTest, LeavingBringsBackTheLessonAsItWasLeft) {
    // Window pixels are scene pixels plus XShift. At 50 pixels to a unit the two clicks place
    // (1|2) and (3|1).
    const int x = engine.geometry().XShift;
    engine.PB1MD(MouseButton::Left, x + 336 + 50, 336 - 100);
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.PB1MD(MouseButton::Left, x + 336 + 150, 336 - 50);
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.trackBarScrolled("TB1", 75);
    engine.buttonClicked("S10");
    engine.checkBoxClicked("CB7", true);
    // No B3Click follows, so the text is in the table but not in the scene. Leaving practice has
    // to restore the table itself and cannot rebuild it from the points.
    engine.cellEdited(1, 2, "7,5");
    engine.buttonClicked("D2");
    // Three ticks at a step width of 1 take the slider from 75 to 78, the value checked after the
    // return.
    for (int i = 0; i < 3; ++i) {
        engine.Timer1Timer();
    }
    const Scene scene = engine.scene();
    // Copies the state of every control by value, because practice goes on to change the same
    // model.
    const std::vector<ControlState> before = [this] {
        std::vector<ControlState> all;
        for (std::size_t i = 0; i < engine.controls().size(); ++i) {
            all.push_back(engine.controls().state(static_cast<int>(i)));
        }
        return all;
    }();
    const std::string typed(engine.table().cell(1, 2));
    const int interval = engine.timerInterval();
    // If the animation were not running here, the later checks that it stops and runs on again
    // would prove nothing.
    ASSERT_GT(interval, 0);

    engine.buttonClicked("D4");
    ASSERT_TRUE(engine.isPractising());
    EXPECT_EQ(engine.timerInterval(), 0) << "the animation stands while the pupil practises";
    EXPECT_FALSE(engine.controls().isShowing("P17"));
    EXPECT_TRUE(engine.controls().isShowing("P33"));
    EXPECT_EQ(state("D4").caption, "Zur Lektion");
    const std::int64_t steps = engine.stepsTaken();
    // Even a tick that arrives during practice takes no step, as the step count before and after
    // shows.
    engine.Timer1Timer();
    EXPECT_EQ(engine.stepsTaken(), steps);
    // The pupil works: clicks on the paper, switches the grid off, types, checks.
    engine.openSeries(codeOf(TaskKind::ComputeCoordinates));
    typeImage(0, "1", "2");
    engine.buttonClicked("S10");
    engine.buttonClicked("D5");
    engine.openSeries(codeOf(TaskKind::DrawImage));
    // Leaves a point on the practice paper. If practice shared its points with the lesson, the
    // comparison of Points below would fail.
    click(task().figure.front());

    // Sends Escape by way of unusedKey, the path for a key that no control has used, and not
    // through the key helper.
    engine.takePracticeKey(unusedKey({Key::Escape}, engine.isPractising()));
    ASSERT_FALSE(engine.isPractising());
    EXPECT_EQ(engine.scene().Points, scene.Points);
    EXPECT_EQ(engine.scene().PointCount, 2);
    EXPECT_EQ(engine.scene().HShift, scene.HShift);
    EXPECT_EQ(scene.HShift, 78) << "moved by the animation";
    EXPECT_EQ(engine.scene().ShowGrid, scene.ShowGrid);
    EXPECT_EQ(engine.scene().Direction, scene.Direction);
    EXPECT_TRUE(engine.scene().Running);
    EXPECT_EQ(engine.timerInterval(), interval) << "the animation runs on";
    for (std::size_t i = 0; i < before.size(); ++i) {
        const ControlState& now = engine.controls().state(static_cast<int>(i));
        const std::string_view name = engine.controls().design(static_cast<int>(i)).name;
        // The controls of the practice column are skipped because opening and working a series
        // changes them for good. D4 lies outside the column, so its caption is compared and must
        // read as before.
        if (isPracticeColumn(static_cast<int>(i))) {
            continue;  // practice's own, hidden in the lesson
        }
        EXPECT_EQ(now.visible, before[i].visible) << name;
        EXPECT_EQ(now.caption, before[i].caption) << name;
        EXPECT_EQ(now.position, before[i].position) << name;
        EXPECT_EQ(now.checked, before[i].checked) << name;
    }
    EXPECT_EQ(engine.table().cell(1, 2), typed) << "typed, not yet read back";
    EXPECT_EQ(engine.figureDescription().substr(0, 9), "2 Punkte:");
}

TEST_F(PracticeTest, NothingOfPracticeShowsInTheLessonButItsButton) {
    for (std::size_t i = 0; i < engine.controls().size(); ++i) {
        if (isPracticeColumn(static_cast<int>(i))) {
            EXPECT_FALSE(engine.controls().isShowing(static_cast<int>(i)))
                << engine.controls().design(static_cast<int>(i)).name;
        }
    }
    EXPECT_TRUE(engine.controls().isShowing("D4"));
    EXPECT_EQ(state("D4").caption, "Üben");
    key(Key::Escape);
    EXPECT_FALSE(engine.isPractising()) << "Escape does nothing in the lesson";
    // The same shortcut opens and closes practice. Opened this way, without a code, the series has
    // ten tasks and no fixed kind.
    key(Key::U, true);
    EXPECT_TRUE(engine.isPractising()) << "Ctrl+U opens practice";
    EXPECT_EQ(series().length(), 10);
    EXPECT_FALSE(series().settings().kind) << "a mix";
    key(Key::U, true);
    EXPECT_FALSE(engine.isPractising());
    EXPECT_EQ(state("D4").caption, "Üben");
}

TEST_F(PracticeTest, AnImageDrawnByClicksIsRightAndTheNextTaskFollows) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::DrawImage)));
    EXPECT_EQ(state("L21").caption, "Aufgabe 1 von 5");
    EXPECT_EQ(state("L26").caption, "Code: " + codeOf(TaskKind::DrawImage));
    ASSERT_EQ(state("M3").items.size(), 1U);
    EXPECT_EQ(state("M3").items[0], series().statement());
    EXPECT_TRUE(engine.changes().announcement);
    EXPECT_EQ(engine.announcement(), "Aufgabe 1 von 5: " + series().statement());
    EXPECT_FALSE(engine.controls().isShowing("P36"));
    EXPECT_FALSE(engine.controls().isShowing("P18"));

    // Clicks the points of the expected image in the order in which the task lists them.
    placeAll(task().image());
    engine.clearChanges();
    engine.buttonClicked("D5");
    EXPECT_EQ(feedback(), "Richtig!\n");
    EXPECT_EQ(engine.announcement(), "Richtig!");
    EXPECT_EQ(rings(clGreen).size(), task().figure.size()) << "each point ringed green";
    const GridPoint first = task().image().front();
    // Tries to change the answer after it was found right, with a right click two grid steps
    // beside the first point. The number of green rings must stay the same.
    click({first.x + 2, first.y}, MouseButton::Right);
    EXPECT_EQ(rings(clGreen).size(), task().figure.size()) << "a right answer stays as it is";

    // After a right answer D6 goes on to the next task and clears the feedback, and the count of
    // tries starts again at 0.
    engine.buttonClicked("D6");
    EXPECT_EQ(state("L21").caption, "Aufgabe 2 von 5");
    EXPECT_TRUE(state("M4").items.empty());
    EXPECT_EQ(series().tries(), 0);
}

// The figure moved the opposite way: the mistake is named and every point is marked.
TEST_F(PracticeTest, AWrongAnswerNamesTheMistakeInWordsAndOnThePaper) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::DrawImage)));
    std::vector<GridPoint> backwards;
    for (const GridPoint p : task().figure) {
        // Subtracts the shift where the right answer adds it. With a shift of 4, a point at 1
        // lands at -3 and not at 5.
        backwards.push_back({p.x - task().shift.x, p.y - task().shift.y});
    }
    // Only those that stay on the paper can be placed; the others are missing.
    placeAll(backwards);
    engine.buttonClicked("D5");
    EXPECT_NE(feedback().find("falsche Richtung"), std::string::npos) << feedback();
    EXPECT_NE(engine.announcement().find("falsche Richtung"), std::string::npos);
    EXPECT_EQ(rings(clRed).size(), series().lastFeedback()->wrongPoints.size());
    // Needed beside the comparison above, which would also hold if there were neither rings nor
    // wrong points.
    EXPECT_FALSE(series().lastFeedback()->wrongPoints.empty());
    // A moved point takes the marks away; the words stay.
    const GridPoint placed = backwards.front();
    const PixelPoint from = practicePixel(engine.geometry(), placed);
    // Press, move and release drag a point already placed to another spot. The press has to hit
    // that point, so its pixel is computed from the same grid position as the click that placed
    // it.
    engine.PB1MD(MouseButton::Left, from.x, from.y);
    const PixelPoint to = practicePixel(engine.geometry(), task().image().front());
    engine.PB1MM(to.x, to.y);
    engine.PB1MU(MouseButton::Left, to.x, to.y);
    EXPECT_TRUE(rings(clRed).empty());
    EXPECT_NE(feedback().find("falsche Richtung"), std::string::npos);
}

// The second wrong try draws the hint's arrow, the third the solution; then the task moves on.
TEST_F(PracticeTest, HintAfterTheSecondWrongTryAndSolutionAfterTheThird) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::FindShift)));
    EXPECT_TRUE(engine.controls().isShowing("P36"));
    // The sliders still stand at 0, so each check of this unchanged answer is one more wrong try.
    engine.buttonClicked("D5");
    EXPECT_EQ(feedback(), "Du hast die Regler noch nicht bewegt.\n");
    // Asking for the next task before the answer is right adds a line but is no try. The hint
    // therefore comes with the second D5 and not with this click.
    engine.buttonClicked("D6");
    EXPECT_EQ(feedback(), "Du hast die Regler noch nicht bewegt.\nPrüfe zuerst deine Antwort.\n");
    EXPECT_EQ(state("L21").caption, "Aufgabe 1 von 5");
    engine.buttonClicked("D5");
    EXPECT_NE(feedback().find("Tipp:"), std::string::npos);
    RecordingCanvas canvas;
    engine.drawFigure(canvas);
    // Counts lines in the arrow's colour. Exactly one is expected, so the arrow's head must not be
    // drawn as further lines in that colour.
    const auto orange = std::count_if(
        canvas.calls().begin(), canvas.calls().end(),
        [](const test::Call& c) { return c.op == Op::Line && c.pen.colour == 0x0080FF; });
    EXPECT_EQ(orange, 1) << "one arrow's shaft";
    engine.buttonClicked("D5");
    EXPECT_NE(feedback().find("Hier ist die Lösung."), std::string::npos);
    // A grid step is half a unit, 25 pixels, so the shift in grid steps times 25 gives the
    // slider's position.
    EXPECT_EQ(state("TB9").position, task().shift.x * 25) << "the sliders show the solution";
    EXPECT_EQ(state("TB10").position, task().shift.y * 25);
    // Once the solution is shown, the sliders no longer take input. The engine has to put the old
    // position back, so that the control does not show something else than the solution.
    engine.trackBarScrolled("TB9", 0);
    EXPECT_EQ(state("TB9").position, task().shift.x * 25) << "and stay there";
    engine.buttonClicked("D6");
    EXPECT_EQ(state("L21").caption, "Aufgabe 2 von 5");
}

// The sliders step by the task's grid and snap to it; their labels read in units.
TEST_F(PracticeTest, TheSlidersOfFindShiftSnapToTheGrid) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::FindShift, 2)));
    EXPECT_EQ(state("TB9").lineStep, 25);
    // 37 lies between 25 and 50 and nearer to 25, so the slider snaps there, and the label reads
    // 25 / 50 = 0,5.
    engine.trackBarScrolled("TB9", 37);
    EXPECT_EQ(state("TB9").position, 25);
    EXPECT_EQ(state("L23").caption, "0,5");
    // One press moves TB10 by a whole line step, from 0 to -25, and not by a single pixel.
    engine.spinButtonClicked("s18", SpinHalf::Bottom);
    EXPECT_EQ(state("TB10").position, -25);
    // An offset of 12 is less than half a step of 25, so both sliders snap back to the right
    // place. With a shift of 3, for example, 87 becomes 75.
    engine.trackBarScrolled("TB9", task().shift.x * 25 + 12);
    engine.trackBarScrolled("TB10", task().shift.y * 25 - 12);
    engine.buttonClicked("D5");
    EXPECT_EQ(feedback(), "Richtig!\n");
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::FindShift, 1)));
    // Level 1 uses whole units, so a step is 50 pixels, twice that of level 2.
    EXPECT_EQ(state("TB9").lineStep, 50);
    EXPECT_EQ(state("TB9").position, 0) << "a new series starts at 0";
}

TEST_F(PracticeTest, CoordinatesAreTypedIntoTheImageCellsOfTheTable) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::ComputeCoordinates, 2)));
    EXPECT_TRUE(engine.controls().isShowing("P18"));
    EXPECT_TRUE(engine.changes().tableLook);
    EXPECT_EQ(engine.table().cell(0, 1), "A");
    EXPECT_EQ(engine.table().cell(1, 1), unitsText(task().figure[0].x));
    const TableCell aImage = imagePlace(1);
    EXPECT_EQ(engine.table().cell(aImage.column, aImage.row), "A'");
    EXPECT_TRUE(engine.isEditableCell(aImage.column + 1, aImage.row));
    EXPECT_FALSE(engine.isEditableCell(1, 1)) << "the figure's coordinates are given";
    // Writes into a cell the pupil may not edit. Reading the table back must discard the text and
    // show the given coordinate again.
    engine.cellEdited(1, 1, "99");
    engine.B3Click();
    EXPECT_EQ(engine.table().cell(1, 1), unitsText(task().figure[0].x)) << "and stay";

    // Text that is no number counts as a wrong coordinate of A' and is not reported as an error.
    typeImage(0, "abc", "1");
    engine.buttonClicked("D5");
    EXPECT_NE(feedback().find("Bei A' stimmt eine Koordinate nicht"), std::string::npos)
        << feedback();
    const std::vector<GridPoint> image = task().image();
    for (std::size_t k = 0; k < image.size(); ++k) {
        // Writes the expected coordinates in the table's own number format over the earlier
        // entries, so the wrong text of A' is replaced as well.
        typeImage(static_cast<int>(k), unitsText(image[k].x), unitsText(image[k].y));
    }
    RecordingCanvas canvas;
    engine.drawFigure(canvas);
    // Each typed pair is drawn as a point beside the figure's own, so a figure of three points
    // gives six ellipses.
    EXPECT_EQ(canvas.only(Op::Ellipse).size(), 2 * image.size()) << "figure and typed points";
    engine.buttonClicked("D5");
    EXPECT_EQ(feedback(), "Richtig!\n");
    engine.buttonClicked("D4");
    EXPECT_FALSE(engine.isEditableCell(aImage.column + 1, aImage.row));
    EXPECT_TRUE(engine.isEditableCell(1, 1)) << "the lesson's rule again";
}

// Keys alone: Enter places the next point where it is counted from, the arrows move it a grid
// step, Page Down selects the next.
TEST_F(PracticeTest, ThePreimageCanBePlacedWithTheKeysAlone) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::FindPreimage)));
    const std::vector<GridPoint> image = task().image();
    for (std::size_t k = 0; k < image.size(); ++k) {
        key(Key::Enter);
        // Undoing the shift needs its opposite. Positions count half units while an arrow key
        // moves a whole unit at this level, hence the division by 2: a shift of 6 to the right
        // means pressing Left three times.
        const GridPoint step{-task().shift.x / 2, -task().shift.y / 2};  // in whole units
        for (int i = 0; i < std::abs(step.x); ++i) {
            key(step.x > 0 ? Key::Right : Key::Left);
        }
        for (int i = 0; i < std::abs(step.y); ++i) {
            // A positive y points upwards here, as on the paper and unlike window pixels, so it
            // needs Up.
            key(step.y > 0 ? Key::Up : Key::Down);
        }
    }
    EXPECT_NE(engine.figureDescription().find("Gewählt ist"), std::string::npos);
    engine.buttonClicked("D5");
    EXPECT_EQ(feedback(), "Richtig!\n");
}

TEST_F(PracticeTest, ARefusedCodeSaysWhyAndChangesNothing) {
    // The hyphen is not counted, so the code has 6 characters. Outside practice the refusal is
    // reported as an error, and practice is not entered.
    EXPECT_FALSE(engine.openSeries("2222-22"));
    EXPECT_FALSE(engine.isPractising());
    EXPECT_TRUE(engine.changes().error);
    EXPECT_EQ(engine.errorMessage(), "Der Code ist zu kurz: Er hat 6 Zeichen, ein Code hat 7.");

    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::DrawImage)));
    const std::string code = series().code();
    // This code has the right length and is refused for another reason. During practice the
    // refusal goes into the feedback and the announcement, and the current series stays open.
    engine.editChanged("E5", "2222-23E");
    engine.buttonClicked("D7");
    EXPECT_EQ(series().code(), code);
    EXPECT_NE(feedback().find("Dieser Code stimmt nicht"), std::string::npos) << feedback();
    EXPECT_EQ(engine.announcement(), state("M4").items.back());
    engine.editChanged("E5", codeOf(TaskKind::FindShift));
    engine.buttonClicked("D7");
    EXPECT_EQ(series().code(), codeOf(TaskKind::FindShift));
    EXPECT_EQ(state("Co4").itemIndex, 2) << "the lists show the series";
}

TEST_F(PracticeTest, NeueReiheTakesTheChosenSettingsAndANewSeed) {
    // Must come before practice is entered, because the seed decides which series is opened first.
    engine.seedPractice(5);
    engine.buttonClicked("D4");
    const std::string first = series().code();
    // The choices are list positions, not values: index 1 of Co5 means level 2, and index 0 of Co6
    // means five tasks. They take effect with D8, which starts the new series.
    engine.itemChosen("Co4", 4);  // Urbild finden
    engine.itemChosen("Co5", 1);
    engine.itemChosen("Co6", 0);
    engine.buttonClicked("D8");
    EXPECT_NE(series().code(), first);
    EXPECT_EQ(series().settings().kind, TaskKind::FindPreimage);
    EXPECT_EQ(series().settings().level, 2);
    EXPECT_EQ(series().length(), 5);
    // A second engine with the same seed opens its first series without any choices made. Its code
    // must equal the first one of the other engine, taken before the settings were changed.
    LessonEngine other;
    other.FormCreate(Designed);
    other.seedPractice(5);
    other.enterPractice();
    EXPECT_EQ(other.practiceSeries()->code(), first) << "the same seed, the same series";
}

TEST_F(PracticeTest, TheEndOfASeriesSaysHowItWent) {
    ASSERT_TRUE(engine.openSeries(codeOf(TaskKind::DrawImage)));
    for (int t = 0; t < 5; ++t) {
        if (t == 0) {
            // Checking the empty paper is a wrong try. The task can still be solved afterwards,
            // but no longer counts as right at the first try, which leaves 4 of 5.
            engine.buttonClicked("D5");  // one wrong try at the first task
        }
        placeAll(task().image());
        engine.buttonClicked("D5");
        // After the fifth task this click ends the series, so the loop must run exactly as often
        // as codeOf has tasks.
        engine.buttonClicked("D6");
    }
    ASSERT_TRUE(series().isFinished());
    EXPECT_EQ(state("L21").caption, "Ende der Reihe");
    EXPECT_EQ(
        state("M3").items,
        std::vector<std::string>{"Du hast 4 von 5 Aufgaben beim ersten Versuch richtig gelöst."});
    EXPECT_EQ(engine.announcement(), state("M3").items[0]);
    EXPECT_EQ(engine.figureDescription(), state("M3").items[0]);
    RecordingCanvas canvas;
    engine.drawFigure(canvas);
    EXPECT_TRUE(canvas.calls().empty()) << "an empty paper";
    // Both buttons stay without effect after the end; the heading must not go back to a task.
    engine.buttonClicked("D5");
    engine.buttonClicked("D6");
    EXPECT_EQ(state("L21").caption, "Ende der Reihe");
}

// A maximize while the pupil practises: the lesson is set up for the new size when the pupil
// returns, with the points where they stood in units.
TEST_F(PracticeTest, ANewWindowSizeWhilePractisingKeepsTheLessonsPoints) {
    const int x = engine.geometry().XShift;
    engine.PB1MD(MouseButton::Left, x + 336 + 100, 336 - 150);  // (2|3)
    engine.PB1MU(MouseButton::Left, 0, 0);
    engine.enterPractice();
    // The new height of 900 moves the origin from 336 to 450 while the lesson is out of sight, so
    // the points kept for it no longer fit the old pixels.
    engine.resizePanel({1600, 900});
    EXPECT_EQ(engine.geometry().OriginPx, 450);
    engine.leavePractice();
    EXPECT_EQ(engine.scene().PointCount, 1);
    const FrameGeometry g = engine.geometry();
    // The distances from the origin are kept and not the pixels: (2|3) stood at (436, 186) in the
    // scene and now stands at (550, 300).
    EXPECT_EQ(engine.scene().Points[1], (PixelPoint{g.OriginPx + 100, g.OriginPx - 150}));
}

TEST_F(PracticeTest, AFigureOpenedWhilePractisingOpensInTheLesson) {
    engine.enterPractice();
    Figure figure;
    figure.points = {{1, 1}};
    // Opening a figure ends practice by itself, with no call of leavePractice before it. The one
    // point counted is that of the figure, and P17 shows that the lesson's column is back.
    engine.openFigure(figure);
    EXPECT_FALSE(engine.isPractising());
    EXPECT_EQ(engine.scene().PointCount, 1);
    EXPECT_TRUE(engine.controls().isShowing("P17"));
}

}  // namespace
}  // namespace vs
