/*
 * Runs the lesson interpreter on whole scripts against a fake window and compares the logged
 * calls. The fixture builds the title list and selects the start lesson; a test then calls
 * Neuwert, which finds the lesson, lays out the column from the mask and the directives, fills the
 * memo and redraws. Host and interpreter work on one Scene, so its fields show what a run reset or
 * kept. Case tables cover script forms and scripts that break off, and the last tests look at the
 * title list, the lesson number and the reader.
 */
#include "core/lesson/lessoninterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/lesson/lessonscript.h"
#include "core/lesson/scripterror.h"
#include "core/lesson/visibilitymask.h"
#include "fakelessonhost.h"

namespace vs {
namespace {

using Lines = std::vector<std::string>;

// The window's start-up as far as the script goes: the script copied from the list box's
// items, the title list built and the lesson selected.
class InterpreterFixture {
public:
    explicit InterpreterFixture(Lines script) {
        scene.Script = std::move(script);
        // Reads the titles from the script, so the script must be in the scene by now. The list in
        // turn must exist before a lesson can be selected from it.
        interpreter.listeerstellen();
        interpreter.selectStartLesson();
    }

    // The mask groups' visibility in the order they are set, "1" shown and "0" hidden.
    std::string groupVisibility() const {
        std::string shown;
        for (const MaskGroup& entry : maskGroups()) {
            const auto found = host.visibility.find(std::string(entry.group));
            // A group that got no call shows as "?", so it cannot pass for a hidden one.
            shown += found == host.visibility.end() ? '?' : (found->second ? '1' : '0');
        }
        return shown;
    }

    // The calls of the directive block: those after the table's row count up to the memo.
    Lines directiveCalls() const {
        const auto begin = std::find(host.log.begin(), host.log.end(), "rows=6");
        const auto end = std::find(host.log.begin(), host.log.end(), "clearMemo");
        // Without a "rows=6" line, begin is the end of the log and the placeholder comes back,
        // which equals none of the expected lists. Without "clearMemo" the block runs to the end
        // of the log.
        return begin < end ? Lines(begin + 1, end) : Lines{"<no directive block>"};
    }

    // Members are built in the order of declaration. The host refers to the scene and the
    // interpreter is given both, so this order must stay.
    Scene scene;
    test::FakeLessonHost host{scene};
    LessonInterpreter interpreter{scene, host};
};

Lines builtInScript() {
    const auto lines = lessonScriptLines();
    return {lines.begin(), lines.end()};
}

TEST(LessonScriptTest, HoldsLessonZeroInFortyFourLines) {
    const Lines script = builtInScript();
    // Stops the test on a wrong size, since the indexes below reach 43.
    ASSERT_EQ(script.size(), 44U);
    EXPECT_EQ(script[0], "[");
    EXPECT_EQ(script[2], "[0");
    EXPECT_EQ(script[37], "[");
    EXPECT_EQ(script[42], "[#]");
    EXPECT_EQ(script[43], "");
}

TEST(LessonZeroTest, StartUpSelectsTheOneLesson) {
    InterpreterFixture f(builtInScript());
    EXPECT_EQ(
        Lines(f.interpreter.TitleList().items().begin(), f.interpreter.TitleList().items().end()),
        Lines{"Verschiebung"});
    EXPECT_EQ(f.interpreter.TitleIndex(), 0);
    EXPECT_EQ(f.scene.LessonNo, 0);
    EXPECT_EQ(f.scene.StepWidth, 1);
    EXPECT_EQ(f.scene.ScriptPos, 2);  // past the wanted title, line 1
}

TEST(LessonZeroTest, FirstRunLaysOutTheColumnAndResetsTheScene) {
    InterpreterFixture f(builtInScript());
    // Leftovers that the run must overwrite: the script's slider directives set both shifts to 0,
    // and the run stops the animation.
    f.scene.HShift = 77;
    f.scene.VShift = -5;
    f.scene.Running = true;
    f.interpreter.Neuwert();

    // The animation stop and the size query come first, then the title, the buttons and the mask
    // groups, then the directives in script order, and last the memo and a single redraw.
    const Lines expected{"stopAnimation",
                         "paintBoxSize",
                         "caption P14=Verschiebung",
                         "visible P1=0",
                         "visible S14=0",
                         "visible S10=1",
                         "visible S16=1",
                         "visible P9=0",
                         "visible P23=1",
                         "visible P24=1",
                         "visible P21=0",
                         "visible P20=0",
                         "visible P28=1",
                         "visible P29=0",
                         "visible P27=0",
                         "visible P25=0",
                         "visible P13=0",
                         "visible P15=1",
                         "visible P19=1",
                         "rows=6",
                         "min TB1=0",
                         "max TB1=400",
                         "min TB1=-400",
                         "freq TB1=25",
                         "pos TB1=0",
                         "caption L7=0",
                         "caption L2=Horizontal",
                         "min TB2=0",
                         "max TB2=400",
                         "min TB2=-400",
                         "freq TB2=25",
                         "pos TB2=0",
                         "caption L8=0",
                         "caption L3=Vertikal",
                         "checked CB7=0",
                         "visible P18=0",
                         "cell 0,0=Punkt",
                         "cell 1,0=x",
                         "cell 2,0=y",
                         "cell 3,0=Punkt",
                         "cell 4,0=x",
                         "cell 5,0=y",
                         "cell 6,0=Punkt",
                         "cell 7,0=x",
                         "cell 8,0=y",
                         "caption CB1=senkrechte Vers.",
                         "height P19=39",
                         "caption CB2=Hilfslinien",
                         "checked CB2=1",
                         "visible S14=1",
                         "help=304",
                         "clearMemo",
                         "memo Mit der linken Maustaste maximal acht Punkte anklicken",
                         "memo An den Rollbalken horizontale und vertikale Verschiebung einstellen",
                         "memo Punktposition durch linken Mausklick und Mausbewegung verändern",
                         "memo Mit rechtem Maustastenklick Punkt wieder löschen",
                         "redraw"};
    EXPECT_EQ(f.host.log, expected);
    // Updating is set before the first call and cleared only after the closing redraw, so the
    // whole layout runs with the flag on.
    EXPECT_TRUE(f.host.callsWhileNotUpdating.empty());

    EXPECT_EQ(f.host.memo.size(), 4U);
    EXPECT_EQ(f.scene.HShift, 0);
    EXPECT_EQ(f.scene.VShift, 0);
    EXPECT_TRUE(f.scene.ShowAxes);
    EXPECT_TRUE(f.scene.ShowMmPaper);
    EXPECT_FALSE(f.scene.ShowGrid);
    EXPECT_FALSE(f.scene.Running);
    EXPECT_FALSE(f.scene.Updating);
    EXPECT_EQ(f.scene.LastTitle, "Verschiebung");
    EXPECT_EQ(f.scene.LessonNo, 0);
    EXPECT_DOUBLE_EQ(f.scene.Scale, 1.68);
    // Half the paint box height of 672 on both axes.
    EXPECT_EQ(f.scene.Points[0], (PixelPoint{336, 336}));
    EXPECT_EQ(f.scene.ScriptPos, 43);  // past "[#]"; the empty last line is not read
}

TEST(LessonZeroTest, LaterRunResetsTheSceneAndKeepsTheLayout) {
    InterpreterFixture f(builtInScript());
    f.interpreter.Neuwert();
    // The pupil moves a slider, places points and starts the animation; then the window is
    // maximised.
    f.scene.HShift = 100;
    f.scene.ShowGrid = true;
    f.scene.PointCount = 2;
    f.scene.Points[1] = PixelPoint{10, 20};
    f.scene.Points[2] = PixelPoint{30, 40};
    f.scene.Running = true;
    // Leaves just the second run in the log. The redraws counter is not cleared and so reaches 2
    // below.
    f.host.log.clear();
    f.host.box = BoxSize{1000, 700};

    f.interpreter.Neuwert();

    // The same title is shown again, so there are no mask, directive or memo calls. The size is
    // still queried because the geometry follows it: the origin handle moves to 700 / 2 = 350.
    EXPECT_EQ(f.host.log, (Lines{"stopAnimation", "paintBoxSize", "caption P14=Verschiebung",
                                 "visible P1=0", "redraw"}));
    EXPECT_EQ(f.host.redraws, 2);
    EXPECT_FALSE(f.scene.Running);
    EXPECT_FALSE(f.scene.Updating);
    EXPECT_EQ(f.scene.PointCount, 0);
    EXPECT_EQ(f.scene.Points[0], (PixelPoint{350, 350}));
    EXPECT_EQ(f.scene.Points[1], (PixelPoint{}));
    EXPECT_EQ(f.scene.Points[2], (PixelPoint{}));
    // Keeps the pupil's value: the slider directive that set the shift to 0 in the first run is
    // not run again.
    EXPECT_EQ(f.scene.HShift, 100);
    EXPECT_TRUE(f.scene.ShowGrid);
}

// Builds a one-lesson script titled "Titel" around a mask, directive lines and description.
Lines lesson(std::string mask, const Lines& directives, const Lines& description = {"d"}) {
    Lines script{"[", "Titel", "[0", std::move(mask)};
    script.insert(script.end(), directives.begin(), directives.end());
    script.emplace_back("[");
    script.insert(script.end(), description.begin(), description.end());
    script.emplace_back("[#]");
    return script;
}

struct ScriptCase {
    const char* name;
    Lines script;
    std::string groups;  // P23 P24 P21 P20 P28 P29 P27 P25 P13 P15 P19, "1" shown
    Lines directiveCalls;
    Lines memo;
    // ShowGrid after the run. #G makes no host call, so this is what shows that it ran.
    bool grid = false;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

// A group is shown where its mask character is "1", and positions past the mask's end count as
// hidden. Eleven ones leave P13 and P15 out; a twelfth brings P13 and a thirteenth P15. Positions
// are counted in characters: in "ÜÜ1" the 1 is the third character and shows P24, although each Ü
// takes two bytes in UTF-8.
std::vector<ScriptCase> scriptCases() {
    // A bare "[" ends the directive block unless a directive takes it as its argument, while the
    // description ends at any line that starts with "[". In number lines a leading space and a
    // minus sign are accepted, and "$1A" is hexadecimal 26. A trailing space, a decimal comma, an
    // empty line or a number beyond 32 bits gives 0. An empty description line reaches the memo as
    // a single space.
    return {
        {"MaskOfElevenHidesP13AndP15", lesson("11111111111", {}), "11111111001", {}, {"d"}},
        {"MaskOfTwelveHidesP15", lesson("111111111111", {}), "11111111101", {}, {"d"}},
        {"MaskOfThirteenShowsAll", lesson("1111111111111", {}), "11111111111", {}, {"d"}},
        {"EveryPositionHasItsGroup", lesson("0101010101010", {}), "10011001100", {}, {"d"}},
        {"MaskCountsCharactersNotBytes", lesson("ÜÜ1", {}), "01000000000", {}, {"d"}},
        {"MissingHeaderReadsMaskFromLineZero",
         {"[", "Titel", "[1", "#G", "[", "Zeile", "[#]"},
         "00000000000",
         {},
         {"Zeile"},
         true},
        {"BracketLinesInDirectiveBlockAreSkipped",
         lesson("11", {"[0", "[#]", "[ ", "#6", "Haken"}),
         "10000000000",
         {"caption CB2=Haken"},
         {"d"}},
        {"EndLineAsArgumentDoesNotEndTheBlock",
         lesson("11", {"#6", "[", "#G"}),
         "10000000000",
         {"caption CB2=["},
         {"d"},
         true},
        {"DescriptionEndsAtAnyBracketLine",
         lesson("11", {}, {"eins", "[Ende", "zwei"}),
         "10000000000",
         {},
         {"eins"}},
        {"EmptyLines",
         lesson("", {"", "#6", "", ""}, {"", "b"}),
         "00000000000",
         {"caption CB2="},
         {" ", "b"}},
        {"NumberLinesReadWholeIntegersOnly",
         lesson("11", {"#5", "x", "25 ", "#9", " 25", "#H", "2,5", "#H", "", "#H", "-400", "#H",
                       "$1A", "#H", "99999999999"}),
         "10000000000",
         {"caption CB1=x", "height P19=0", "height P29=25", "help=0", "help=0", "help=-400",
          "help=26", "help=0"},
         {"d"}},
        {"DirectiveNamesAreExact",
         lesson("11", {"#g", "#G ", " #G", "#H1", "Verschiebung"}),
         "10000000000",
         {},
         {"d"}},
    };
}

class ScriptCaseTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptCaseTest, LaysOutTheColumn) {
    const ScriptCase& c = GetParam();
    InterpreterFixture f(c.script);
    f.interpreter.Neuwert();

    EXPECT_EQ(f.scene.LessonNo, 0);
    EXPECT_EQ(f.host.captions["P14"], "Titel");
    EXPECT_EQ(f.groupVisibility(), c.groups);
    EXPECT_EQ(f.directiveCalls(), c.directiveCalls);
    EXPECT_EQ(f.host.memo, c.memo);
    EXPECT_EQ(f.scene.ShowGrid, c.grid);
    EXPECT_EQ(f.host.log.back(), "redraw");
    EXPECT_FALSE(f.scene.Updating);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptCaseTest, ::testing::ValuesIn(scriptCases()),
                         [](const auto& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    Lines script;
    // In these cases the number in brackets equals the length of the list that ran out: the
    // script's line count, or 0 for the empty title list.
    const char* message;
    Lines lastCalls;  // the end of the log: what ran before the error, then the closing redraw
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<FailureCase> failureCases() {
    return {
        {"DirectiveBlockWithoutEndLine",
         {"[", "T", "[0", "1", "#6", "Text"},
         "Listenindex überschreitet das Maximum (6)",
         {"caption CB2=Text", "redraw"}},
        {"DescriptionWithoutEndLine",
         {"[", "T", "[0", "1", "[", "eins"},
         "Listenindex überschreitet das Maximum (6)",
         {"clearMemo", "memo eins", "redraw"}},
        {"SliderArgumentsRunOut",
         {"[", "T", "[0", "1", "#1", "400"},
         "Listenindex überschreitet das Maximum (6)",
         {"min TB1=0", "max TB1=400", "redraw"}},
        {"NoMaskLine",
         {"[", "T", "[0"},
         "Listenindex überschreitet das Maximum (3)",
         {"caption P14=T", "redraw"}},
        // An empty title line becomes the title " ", which no line of the script equals.
        {"TitleThatNoLineMatches",
         {"[", "", "[0", "1", "[", "[#]"},
         "Listenindex überschreitet das Maximum (6)",
         {"caption P14= ", "redraw"}},
        {"NoTitles",
         {"[", "[0", "1", "[", "[#]"},
         "Listenindex überschreitet das Maximum (0)",
         {"paintBoxSize", "redraw"}},
    };
}

class FailureCaseTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureCaseTest, ClosingStepsRunThenTheErrorGoesOn) {
    const FailureCase& c = GetParam();
    InterpreterFixture f(c.script);
    // Set so that the check below proves the animation is stopped on the failing path too.
    f.scene.Running = true;
    try {
        f.interpreter.Neuwert();
        // Reached when Neuwert returns normally. The try block is needed to compare the message as
        // well as the type.
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    // Guards the iterator arithmetic below, which must not begin before the log's first entry.
    ASSERT_GE(f.host.log.size(), c.lastCalls.size());
    EXPECT_EQ(
        Lines(f.host.log.end() - static_cast<std::ptrdiff_t>(c.lastCalls.size()), f.host.log.end()),
        c.lastCalls);
    EXPECT_EQ(f.host.redraws, 1);
    // A flag left set would keep the slider handlers muted after the error.
    EXPECT_FALSE(f.scene.Updating);
    EXPECT_FALSE(f.scene.Running);
    EXPECT_TRUE(f.host.callsWhileNotUpdating.empty());
}

INSTANTIATE_TEST_SUITE_P(Scripts, FailureCaseTest, ::testing::ValuesIn(failureCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TitleListTest, SortedWithoutCaseDuplicatesAndTheWantedTitleChosen) {
    InterpreterFixture f(
        {"[", "Zebra", "apfel", "Äpfel", "ZEBRA", "", "Birne", "Apfel", "[0", "1", "[", "[#]"});
    const auto items = f.interpreter.TitleList().items();
    // The spelling met first stays: "apfel" and not "Apfel", "Zebra" and not "ZEBRA". The empty
    // line becomes " " and sorts first, and "Äpfel" stands next to "apfel" rather than behind
    // "Zebra".
    EXPECT_EQ(Lines(items.begin(), items.end()), (Lines{" ", "apfel", "Äpfel", "Birne", "Zebra"}));
    EXPECT_EQ(f.interpreter.TitleIndex(), 4);

    f.interpreter.Neuwert();
    EXPECT_EQ(f.host.captions["P14"], "Zebra");
    EXPECT_EQ(f.scene.LessonNo, 0);
}

TEST(TitleListTest, RebuildingStartsEmptyAndResetsTheIndex) {
    InterpreterFixture f({"[", "b", "a", "[0", "1", "[", "[#]"});
    ASSERT_EQ(f.interpreter.TitleIndex(), 1);
    f.interpreter.listeerstellen();
    // Two entries and not four, since the old list is emptied before the titles are read again.
    EXPECT_EQ(f.interpreter.TitleList().count(), 2);
    EXPECT_EQ(f.interpreter.TitleIndex(), 0);
    EXPECT_EQ(f.scene.ScriptPos, 4);
}

TEST(TitleListTest, TitleBlockWithoutEndFails) {
    // Set up without the fixture, whose constructor calls listeerstellen itself and would throw
    // before the check.
    Scene scene;
    scene.Script = {"[", "Titel"};
    test::FakeLessonHost host(scene);
    LessonInterpreter interpreter(scene, host);
    EXPECT_THROW(interpreter.listeerstellen(), ScriptError);
}

// The lesson number is the title's place from line 1 on, and its header is found by number.
TEST(LessonNumberTest, TitleOnALaterLineSelectsALaterHeader) {
    // The empty first title matches nothing at start-up, so entry 0 of the list is shown:
    // "\tZwei" sorts before " " and stands on line 2.
    InterpreterFixture f(
        {"[", "", "\tZwei", "[0", "0", "[", "null", "[#]", "[1", "1000", "#G", "[", "eins", "[#]"});
    ASSERT_EQ(f.interpreter.TitleIndex(), 0);
    f.interpreter.Neuwert();
    EXPECT_EQ(f.scene.LessonNo, 1);
    EXPECT_EQ(f.host.memo, Lines{"eins"});
    EXPECT_TRUE(f.scene.ShowGrid);
    // The mask "1000" has its 1 at the first position, which shows none of the eleven groups.
    EXPECT_EQ(f.groupVisibility(), "00000000000");
}

TEST(ScriptReaderTest, LinePastTheEndIsAListIndexError) {
    Scene scene;
    scene.Script = {"a", "b"};
    ScriptReader reader(scene);
    EXPECT_EQ(reader.NextLine(), "a");
    EXPECT_EQ(reader.NextLine(), "b");
    try {
        reader.NextLine();
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "Listenindex überschreitet das Maximum (2)");
    }
    // A failed read leaves the position where it was.
    EXPECT_EQ(scene.ScriptPos, 2);
    // A negative position is refused like one past the end.
    scene.ScriptPos = -1;
    EXPECT_THROW(reader.NextLine(), ScriptError);
}

}  // namespace
}  // namespace vs
