// The lesson with English chosen: what the engine shows comes from the catalogue, the
// lesson's behaviour stays the same.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/lessonengine.h"
#include "support/languagescope.h"

namespace vs {
namespace {

constexpr BoxSize Designed{857, 672};

// Brings up an engine with English already chosen. Members are built in the order of their
// declaration and destroyed in reverse, so the language is set before the engine exists and is put
// back only after the engine is gone. Moving the scope below the engine would let the engine be
// constructed in German.
class EnglishLessonTest : public ::testing::Test {
protected:
    // FormCreate with the designed size comes first, then FormShow, and the tests find the lesson
    // ready for input.
    void SetUp() override {
        engine.FormCreate(Designed);
        engine.FormShow();
    }

    LanguageScope english{"en"};  // before the engine, as a front end chooses it
    LessonEngine engine;
};

// Covers captions, list items and table headings, which all have to pass through the catalogue.
// The runs of blanks in the caption of L6 are part of the text and must survive translation.
TEST_F(EnglishLessonTest, TheScriptsAndTheDesignsTextsShowInEnglish) {
    const ControlModel& c = engine.controls();
    const std::array<std::pair<std::string_view, std::string_view>, 10> captions{{
        {"P14", "Translation"},
        {"L2", "Horizontal"},
        {"L3", "Vertical"},
        {"CB1", "vertical translation"},
        {"CB2", "Guide lines"},
        {"CB7", "Show table"},
        {"L6", "      Delay          Step width"},
        {"D2", "Animate"},
        {"P16", "Description"},
        {"D3", "Copy table"},
    }};
    for (const auto& [control, caption] : captions) {
        EXPECT_EQ(c.state(control).caption, caption) << control;
    }
    EXPECT_EQ(c.state("L7").caption, "0") << "a number is no text of the catalogue";
    EXPECT_EQ(c.state("M2").items,
              (std::vector<std::string>{
                  "Click up to eight points with the left mouse button",
                  "Set the horizontal and vertical translation with the sliders",
                  "Move a point by pressing the left mouse button on it and moving the mouse",
                  "Delete a point again with a right click"}));
    // Row 0 holds the headings, repeated for each group of three columns, so column 3 begins the
    // second group and column 8 ends the third.
    EXPECT_EQ(engine.table().cell(0, 0), "Point");
    EXPECT_EQ(engine.table().cell(3, 0), "Point");
    EXPECT_EQ(engine.table().cell(1, 0), "x");
    EXPECT_EQ(engine.table().cell(8, 0), "y");
}

TEST_F(EnglishLessonTest, TheAnimationButtonSaysStopWhileItRunsAndAnimateAfter) {
    // The same button starts and stops the animation. A timer interval of 0 means that it stands
    // still, so caption and timer are checked together.
    engine.buttonClicked("D2");
    EXPECT_EQ(engine.controls().state("D2").caption, "Stop");
    EXPECT_NE(engine.timerInterval(), 0);
    engine.buttonClicked("D2");
    EXPECT_EQ(engine.controls().state("D2").caption, "Animate");
    EXPECT_EQ(engine.timerInterval(), 0);
}

TEST_F(EnglishLessonTest, NumbersHaveADecimalPointAndTypedCommasStillRead) {
    // Sliders count in pixels, 50 to a unit: 25 reads 0.5 and -1 reads -0.02.
    engine.trackBarScrolled("TB1", 25);
    EXPECT_EQ(engine.controls().state("L7").caption, "0.5");
    engine.trackBarScrolled("TB2", -1);
    EXPECT_EQ(engine.controls().state("L8").caption, "-0.02");
    // A point typed with a comma and one with a point; the table shows both with points.
    engine.cellEdited(1, 1, "1,5");
    engine.cellEdited(2, 1, "-2");
    engine.cellEdited(1, 2, "0.5");
    engine.cellEdited(2, 2, "3");
    engine.B3Click();
    EXPECT_EQ(engine.scene().PointCount, 2);
    EXPECT_EQ(engine.table().cell(1, 1), "1.5");
    EXPECT_EQ(engine.table().cell(1, 2), "0.5");
    EXPECT_EQ(engine.table().cell(3, 4), "A'");
    EXPECT_EQ(engine.table().cell(5, 4), "-2.02");  // -2 - 0.02
    // The images follow from the sliders: A' x is 1.5 + 0.5 = 2, and B' y is 3 - 0.02 = 2.98.
    EXPECT_EQ(engine.figureDescription(),
              "2 points: A x 1.5, y -2; B x 0.5, y 3. Translation: horizontal 0.5, vertical "
              "-0.02. Image points: A' x 2, y -2.02; B' x 1, y 2.98.");
}

TEST_F(EnglishLessonTest, TheFigureInWordsWithoutPointsAndWithOne) {
    // Without points the sentence has no list of points and no image part, and with a single one
    // it says "point".
    EXPECT_EQ(engine.figureDescription(), "No points. Translation: horizontal 0, vertical 0.");
    // The paint box pixel (436, 236): 50 pixels right of the y axis (XShift 50), 100 above x.
    engine.PB1MD(MouseButton::Left, 436, 236);
    EXPECT_EQ(engine.figureDescription(),
              "1 point: A x 1, y 2. Translation: horizontal 0, vertical 0. Image points: A' x "
              "1, y 2.");
}

// Not a test of the fixture, because this engine needs a different script. The scope still has to
// stand before the engine.
TEST(EnglishScriptErrorTest, ADamagedScriptsErrorBoxSpeaksEnglish) {
    const LanguageScope english("en");
    // A script whose title no line matches fails inside Neuwert.
    constexpr std::array<std::string_view, 3> Broken{"[", "Titel", "["};
    LessonEngine engine(Broken);
    engine.FormCreate(Designed);
    EXPECT_TRUE(engine.changes().error);
    // rfind with start position 0 can match only at the beginning, so this asks whether the
    // message starts with the words. The index that follows is left open.
    EXPECT_EQ(engine.errorMessage().rfind("List index out of bounds (", 0), 0U)
        << engine.errorMessage();
}

}  // namespace
}  // namespace vs
