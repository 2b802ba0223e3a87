/*
 * Runs lesson script directives one at a time and checks what each does to the window and the
 * scene. A case's lines become the whole script; the reader takes the first, findDirective looks
 * up its table entry, and the entry's function takes its arguments through the same reader. Window
 * calls end up in the fake host's log, while the paper switches, Updating and the script position
 * are read back from the scene. The remaining tests tie the case list to the directive table,
 * require exact names and show where slider positions are kept.
 */
#include "core/lesson/directive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/lesson/scriptreader.h"
#include "core/lesson/sliderpositions.h"
#include "fakelessonhost.h"

namespace vs {
namespace {

// Values for the scene's ShowGrid, ShowMmPaper and ShowAxes, set before a directive runs and
// compared afterwards. A case that leaves both sets out starts with all three off and demands that
// they stay off.
struct Switches {
    bool grid = false;
    bool mmPaper = false;
    bool axes = false;
};

// One directive with its argument lines, and what it must do to the window and the scene.
struct DirectiveCase {
    const char* name = "";
    std::vector<std::string> lines{};  // the directive's name, then its arguments
    // The exact host log, in order. An empty list demands that the directive makes no host call.
    std::vector<std::string> calls{};
    Switches before{};
    Switches after{};
    // Expected scene.Updating after the directive. The cases for #R, #RX, #R1 and #R2 expect the
    // flag to be left set; the others expect it clear.
    bool setsUpdating = false;
    const char* trackBar = nullptr;  // the slider whose kept position is checked
    int position = 0;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// DirectiveCase. A failure then prints the case's name instead of a dump of the object.
void PrintTo(const DirectiveCase& c, std::ostream* os) {
    *os << c.name;
}

// Slider cases give their arguments as maximum, minimum, frequency, position and caption; #4 has a
// row count in front of these. The expected calls put the minimum at 0 first, then set the maximum
// and the real minimum, so #1 goes through 0, 400 and -400 in that order. The position follows
// once the range stands. It is also written to a value label, as a bare number or, for TB8, with a
// degree sign.
std::vector<DirectiveCase> directiveCases() {
    // Two cases pin 32-bit wrapping. #4 sets a height of 48 per row: 2 rows give 96, and
    // 2147483647 rows give a product that wraps to -48. #11 keeps the button's right edge at 163:
    // a width of 100 gives left 63, and a width of -2147483648 gives 163 + 2147483648, which wraps
    // to -2147483485. Among the switches, #G turns the mm paper off while #M leaves the grid on,
    // and #Sb shows S14 although it turns the axes off.
    return {
        {.name = "HelpContext", .lines = {"#H", "304"}, .calls = {"help=304"}},
        {.name = "SliderTB1",
         .lines = {"#1", "400", "-400", "25", "-25", "Horizontal"},
         .calls = {"min TB1=0", "max TB1=400", "min TB1=-400", "freq TB1=25", "pos TB1=-25",
                   "caption L7=-25", "caption L2=Horizontal"},
         .trackBar = "TB1",
         .position = -25},
        {.name = "SliderTB2",
         .lines = {"#2", "50", "-60", "5", "7", "Vertikal"},
         .calls = {"min TB2=0", "max TB2=50", "min TB2=-60", "freq TB2=5", "pos TB2=7",
                   "caption L8=7", "caption L3=Vertikal"},
         .trackBar = "TB2",
         .position = 7},
        {.name = "SliderTB3",
         .lines = {"#3", "10", "1", "2", "4", "Drei"},
         .calls = {"min TB3=0", "max TB3=10", "min TB3=1", "freq TB3=2", "pos TB3=4",
                   "caption L10=4", "caption L9=Drei"},
         .trackBar = "TB3",
         .position = 4},
        {.name = "SliderRowsTwo",
         .lines = {"#4", "2", "10", "0", "1", "3", "Winkel"},
         .calls = {"height P20=96", "visible TB6=1", "min TB4=0", "max TB4=10", "min TB4=0",
                   "freq TB4=1", "pos TB4=3", "caption L12=3", "caption L11=Winkel"},
         .trackBar = "TB4",
         .position = 3},
        {.name = "SliderRowsOneHidesTB6",
         .lines = {"#4", "1", "10", "0", "1", "3", "Winkel"},
         .calls = {"height P20=48", "visible TB6=0", "min TB4=0", "max TB4=10", "min TB4=0",
                   "freq TB4=1", "pos TB4=3", "caption L12=3", "caption L11=Winkel"},
         .trackBar = "TB4",
         .position = 3},
        {.name = "SliderRowsHugeHeightWraps",
         .lines = {"#4", "2147483647", "1", "0", "1", "0", ""},
         .calls = {"height P20=-48", "visible TB6=1", "min TB4=0", "max TB4=1", "min TB4=0",
                   "freq TB4=1", "pos TB4=0", "caption L12=0", "caption L11="}},
        {.name = "RadioGroupWithHeight",
         .lines = {"#RX", "70", "a", "b", "c", "d", "e"},
         .calls = {"height P13=70", "caption r1=a", "caption R2=b", "caption R3=c", "caption R4=d",
                   "caption R5=e"},
         .setsUpdating = true},
        {.name = "RadioSix", .lines = {"#R6", "f"}, .calls = {"caption R6=f"}},
        {.name = "EditFields",
         .lines = {"#13", "41", "Name", "ABC", "Wert", "1", "Punkt", ".5"},
         .calls = {"place E1=48,116", "place E2=64,100", "place E3=64,100", "height P25=41",
                   "caption L4=Name", "caption E1=ABC", "caption L5=Wert", "caption E2=1",
                   "caption L19=Punkt", "caption E3=.5"}},
        {.name = "FourthEditField",
         .lines = {"#14", "g", "h"},
         .calls = {"caption L13=g", "caption E4=h"}},
        {.name = "SliderTB6",
         .lines = {"#10", "9", "-9", "3", "-3", "Sechs"},
         .calls = {"min TB6=0", "max TB6=9", "min TB6=-9", "freq TB6=3", "pos TB6=-3",
                   "caption L15=-3", "caption L14=Sechs"},
         .trackBar = "TB6",
         .position = -3},
        {.name = "SliderTB7",
         .lines = {"#12", "8", "0", "2", "6", "Sieben"},
         .calls = {"min TB7=0", "max TB7=8", "min TB7=0", "freq TB7=2", "pos TB7=6",
                   "caption L18=6", "caption L17=Sieben"},
         .trackBar = "TB7",
         .position = 6},
        {.name = "SliderTB8ShowsDegrees",
         .lines = {"#15", "360", "0", "15", "45", "Drehwinkel"},
         .calls = {"min TB8=0", "max TB8=360", "min TB8=0", "freq TB8=15", "pos TB8=45",
                   "caption tb8y=45°", "caption tb8x=Drehwinkel"},
         .trackBar = "TB8",
         .position = 45},
        {.name = "FirstCheckBoxAndGroupHeight",
         .lines = {"#5", "senkrechte Vers.", "39"},
         .calls = {"caption CB1=senkrechte Vers.", "height P19=39"}},
        {.name = "LabelL18ByTwelveS", .lines = {"#12S", "i"}, .calls = {"caption L18=i"}},
        {.name = "UnusedNumber", .lines = {"#1S", "5"}, .calls = {}},
        {.name = "CaptionCB2",
         .lines = {"#6", "Hilfslinien"},
         .calls = {"caption CB2=Hilfslinien"}},
        {.name = "CaptionCB3", .lines = {"#7", "k"}, .calls = {"caption CB3=k"}},
        {.name = "CaptionCB4", .lines = {"#8", "l"}, .calls = {"caption CB4=l"}},
        {.name = "CaptionCB5", .lines = {"#8b", "m"}, .calls = {"caption CB5=m"}},
        {.name = "CaptionCB6", .lines = {"#8c", "n"}, .calls = {"caption CB6=n"}},
        {.name = "ResultsHeight", .lines = {"#9", "20"}, .calls = {"height P29=20"}},
        {.name = "ButtonKeepsRightEdge",
         .lines = {"#11", "Zeichnen", "100"},
         .calls = {"caption D1=Zeichnen", "place D1=63,100"}},
        {.name = "ButtonHugeWidthWraps",
         .lines = {"#11", "x", "-2147483648"},
         .calls = {"caption D1=x", "place D1=-2147483485,-2147483648"}},
        {.name = "GridOn",
         .lines = {"#G"},
         .before = {.grid = false, .mmPaper = true, .axes = true},
         .after = {.grid = true, .mmPaper = false, .axes = true}},
        {.name = "GridAndPaperOff",
         .lines = {"#U"},
         .before = {.grid = true, .mmPaper = true, .axes = true},
         .after = {.grid = false, .mmPaper = false, .axes = true}},
        {.name = "MmPaperOn",
         .lines = {"#M"},
         .before = {.grid = true},
         .after = {.grid = true, .mmPaper = true}},
        {.name = "TickCB1", .lines = {"#C1"}, .calls = {"checked CB1=1"}},
        {.name = "UntickCB1", .lines = {"#C1a"}, .calls = {"checked CB1=0"}},
        {.name = "TickCB2", .lines = {"#C2"}, .calls = {"checked CB2=1"}},
        {.name = "UntickCB2", .lines = {"#C2a"}, .calls = {"checked CB2=0"}},
        {.name = "TickCB3", .lines = {"#C3"}, .calls = {"checked CB3=1"}},
        {.name = "TickCB4", .lines = {"#C4a"}, .calls = {"checked CB4=1"}},
        {.name = "UntickCB4", .lines = {"#C4b"}, .calls = {"checked CB4=0"}},
        {.name = "TickCB4ThenCB5", .lines = {"#C4"}, .calls = {"checked CB4=1", "checked CB5=1"}},
        {.name = "TickCB5", .lines = {"#C5"}, .calls = {"checked CB5=1"}},
        {.name = "TickCB6", .lines = {"#C6"}, .calls = {"checked CB6=1"}},
        {.name = "SelectR1", .lines = {"#R1"}, .calls = {"checked r1=1"}, .setsUpdating = true},
        {.name = "SelectR2", .lines = {"#R2"}, .calls = {"checked R2=1"}, .setsUpdating = true},
        {.name = "LabelL15", .lines = {"#L5", "o"}, .calls = {"caption L15=o"}},
        {.name = "LabelL18", .lines = {"#L6", "p"}, .calls = {"caption L18=p"}},
        {.name = "LabelL12", .lines = {"#L4", "q"}, .calls = {"caption L12=q"}},
        {.name = "LabelL10", .lines = {"#L3", "r"}, .calls = {"caption L10=r"}},
        {.name = "LabelL8", .lines = {"#L2", "s"}, .calls = {"caption L8=s"}},
        {.name = "LabelL7", .lines = {"#L1", "t"}, .calls = {"caption L7=t"}},
        {.name = "TableOff", .lines = {"#L21a"}, .calls = {"checked CB7=0", "visible P18=0"}},
        {.name = "TableOn", .lines = {"#L21b"}, .calls = {"checked CB7=1", "visible P18=1"}},
        {.name = "TableHeader",
         .lines = {"#L22", "Punkt", "x", "y", "Punkt", "x", "y", "Punkt", "x", "y"},
         .calls = {"cell 0,0=Punkt", "cell 1,0=x", "cell 2,0=y", "cell 3,0=Punkt", "cell 4,0=x",
                   "cell 5,0=y", "cell 6,0=Punkt", "cell 7,0=x", "cell 8,0=y"}},
        {.name = "RadioGroup",
         .lines = {"#R", "a", "b", "c", "d", "e"},
         .calls = {"height P13=90", "caption r1=a", "caption R2=b", "caption R3=c", "caption R4=d",
                   "caption R5=e"},
         .setsUpdating = true},
        {.name = "AxesOn",
         .lines = {"#Sa"},
         .calls = {"visible S14=1"},
         .before = {.grid = true, .mmPaper = true},
         .after = {.grid = true, .mmPaper = true, .axes = true}},
        {.name = "AxesOff",
         .lines = {"#Sb"},
         .calls = {"visible S14=1"},
         .before = {.axes = true},
         .after = {.axes = false}},
        {.name = "NoGridButton",
         .lines = {"#D10"},
         .calls = {"visible S10=0"},
         .before = {.grid = true, .mmPaper = true, .axes = true},
         .after = {.grid = false, .mmPaper = true, .axes = true}},
        {.name = "NoMmPaperButton",
         .lines = {"#D16"},
         .calls = {"visible S16=0"},
         .before = {.grid = true, .mmPaper = true, .axes = true},
         .after = {.grid = true, .mmPaper = false, .axes = true}},
    };
}

class DirectiveTest : public ::testing::TestWithParam<DirectiveCase> {};

TEST_P(DirectiveTest, TakesItsArgumentsAndActsInOrder) {
    const DirectiveCase& c = GetParam();
    Scene scene;
    // The script ends with the last argument. A directive that reads one line too many runs off
    // the end and gets the reader's error; one that reads too few leaves ScriptPos short in the
    // check below.
    scene.Script = c.lines;
    scene.ShowGrid = c.before.grid;
    scene.ShowMmPaper = c.before.mmPaper;
    scene.ShowAxes = c.before.axes;
    // Keeps a reference to the scene, which must therefore be declared before it and outlive it.
    test::FakeLessonHost host(scene);
    ScriptReader reader(scene);
    SliderPositions sliders;
    DirectiveContext context{scene, host, reader, sliders};

    const Directive* directive = findDirective(reader.NextLine());
    // The next statement dereferences the entry, so the test must stop here if the lookup failed.
    ASSERT_NE(directive, nullptr);
    directive->run(context, *directive);

    EXPECT_EQ(host.log, c.calls);
    // For #1 this is the name plus five arguments, so 6.
    EXPECT_EQ(scene.ScriptPos, static_cast<int>(c.lines.size())) << "argument lines taken";
    EXPECT_EQ(scene.ShowGrid, c.after.grid);
    EXPECT_EQ(scene.ShowMmPaper, c.after.mmPaper);
    EXPECT_EQ(scene.ShowAxes, c.after.axes);
    EXPECT_EQ(scene.Updating, c.setsUpdating);
    // The log shows what the slider control was told; this checks the position kept on the
    // program's own side.
    if (c.trackBar != nullptr) {
        EXPECT_EQ(sliders.positionOf(scene, c.trackBar), c.position);
    }
}

// The case's name becomes the end of the test's name. GoogleTest needs it to be unique within the
// suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryDirective, DirectiveTest, ::testing::ValuesIn(directiveCases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DirectiveTableTest, EveryDirectiveHasACase) {
    const std::vector<DirectiveCase> cases = directiveCases();
    for (const Directive& directive : directiveTable()) {
        // A case covers an entry when its first line equals the entry's name. A directive added to
        // the table without a case fails here with its name printed. Several cases may share one
        // directive, as three do for #4.
        const bool covered = std::any_of(cases.begin(), cases.end(), [&](const DirectiveCase& c) {
            return c.lines.front() == directive.name;
        });
        EXPECT_TRUE(covered) << directive.name;
    }
}

TEST(DirectiveTableTest, NamesMatchOnlyExactly) {
    // Near misses: other letter case, a space before or after, a name too long or too short, and
    // script marks that are no directives. #L21 has no entry although #L21a and #L21b do.
    for (const char* line : {"#g", "#G ", " #G", "#H1", "#", "", "[", "#L21", "#C4c", "#r1"}) {
        EXPECT_EQ(findDirective(line), nullptr) << '"' << line << '"';
    }
    ASSERT_NE(findDirective("#12S"), nullptr);
    // A lookup that compared just the beginning could return #12 here, and could confuse #R below
    // with #RX or #R6.
    EXPECT_EQ(findDirective("#12S")->name, "#12S");
    ASSERT_NE(findDirective("#R"), nullptr);
    EXPECT_EQ(findDirective("#R")->name, "#R");
}

TEST(SliderPositionsTest, FirstTwoTrackBarsAreTheSceneShifts) {
    Scene scene;
    SliderPositions sliders;
    // variableFor returns a reference, so for TB1 and TB2 the assignment writes straight into the
    // scene's shifts. TB3 is read back through positionOf.
    sliders.variableFor(scene, "TB1") = 12;
    sliders.variableFor(scene, "TB2") = -34;
    sliders.variableFor(scene, "TB3") = 56;
    EXPECT_EQ(scene.HShift, 12);
    EXPECT_EQ(scene.VShift, -34);
    EXPECT_EQ(sliders.positionOf(scene, "TB3"), 56);
    // A slider that was not set reads as 0.
    EXPECT_EQ(sliders.positionOf(scene, "TB7"), 0);
}

}  // namespace
}  // namespace vs
