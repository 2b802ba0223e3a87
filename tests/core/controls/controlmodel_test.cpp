/*
 * Exercises the model that holds the lesson's controls: a fixed design for each control and a
 * state that starts from it and is edited through setters called by name. A setter's return value
 * says whether something really changed, and the model also records the changed controls and
 * whether a place changed. Both records last until clearChanges, so tests that look at one edit
 * alone clear in between or start with a fresh model. Every test builds its own model, so no state
 * passes from one test to the next.
 */
#include "core/controls/controlmodel.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vs {
namespace {

// Turns the recorded indices into design names and keeps their order, so a test can compare the
// order of changes as well as the set. The names are copied, so the list outlives a later
// clearChanges.
std::vector<std::string> changedNames(const ControlModel& model) {
    std::vector<std::string> names;
    for (const int index : model.changed()) {
        names.emplace_back(model.design(index).name);
    }
    return names;
}

TEST(ControlModelTest, StartsAsDesigned) {
    const ControlModel model;
    EXPECT_EQ(model.state("D2").caption, "Simulation");
    EXPECT_EQ(model.state("CB7").caption, "Tabelle anzeigen");
    EXPECT_FALSE(model.state("P18").visible);
    const ControlState& delay = model.state("Rx1");
    EXPECT_EQ(delay.minimum, 1);
    EXPECT_EQ(delay.maximum, 50);
    EXPECT_EQ(delay.position, 1);
    EXPECT_EQ(model.state("rx2").minimum, 0);
    EXPECT_EQ(model.state("rx2").maximum, 20);
    EXPECT_EQ(model.state("Co2").items.front(), "Würfel");
    EXPECT_EQ(model.state("Co3").items.size(), 9U);
    EXPECT_EQ(model.state("Co3").items.front(), "Seitenhalbierende-Winkelhalbierende");
    EXPECT_TRUE(model.changed().empty());
}

// Setters given an unknown or empty name return false and record nothing. The empty change list at
// the end covers appendItem too, whose result is not looked at here.
TEST(ControlModelTest, UnknownNamesAreIgnored) {
    ControlModel model;
    EXPECT_EQ(model.indexOf("Nonsense"), ControlModel::None);
    EXPECT_EQ(model.indexOf(""), ControlModel::None);
    EXPECT_FALSE(model.setCaption("Nonsense", "x"));
    EXPECT_FALSE(model.setVisible("", false));
    EXPECT_FALSE(model.setPosition("TB99", 3));
    model.appendItem("Nonsense", "x");
    EXPECT_TRUE(model.changed().empty());
}

// Reading a control that does not exist is the caller's fault: a clear error, never a read
// beside the table.
TEST(ControlModelTest, ReadingAControlThatDoesNotExistThrows) {
    const ControlModel model;
    // The first index after the table. Together with None and an index far beyond the end it tests
    // the bounds check on both kinds of bad index.
    const int past = static_cast<int>(model.size());
    EXPECT_THROW((void)model.state("Nonsense"), std::out_of_range);
    EXPECT_THROW((void)model.state(""), std::out_of_range);
    for (const int place : {ControlModel::None, past, past + 1000}) {
        EXPECT_THROW((void)model.state(place), std::out_of_range) << place;
        EXPECT_THROW((void)model.design(place), std::out_of_range) << place;
        EXPECT_FALSE(model.isShowing(place)) << place;
    }
    EXPECT_FALSE(model.isShowing("Nonsense"));
    // The last valid index must still read, which shows that the check refuses size() but not
    // size() - 1.
    EXPECT_EQ(model.state(past - 1).visible, model.design(past - 1).visible);
}

// The rules of a track bar's range, as the lesson's slider directive relies on them.
struct RangeCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::array<int, 3> before;  // minimum, maximum, position
    bool setMinimum;
    int value;
    std::array<int, 3> after;
    // The setter's expected return: whether the position moved, not whether the range changed. A
    // maximum raised from 10 to 400 with the position at 7 gives false.
    bool moved;
};

class TrackBarRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TrackBarRangeTest, KeepsThePositionInsideTheRange) {
    const RangeCase& c = GetParam();
    ControlModel model;
    // Opens the range fully first, so that the wanted position is stored without being clamped by
    // the designed range. The bounds of the case follow afterwards; they enclose the position, so
    // narrowing the range leaves it alone.
    model.setMinimum("TB3", INT_MIN);
    model.setMaximum("TB3", INT_MAX);
    model.setPosition("TB3", c.before[2]);
    model.setMinimum("TB3", c.before[0]);
    model.setMaximum("TB3", c.before[1]);
    model.clearChanges();
    const bool moved =
        c.setMinimum ? model.setMinimum("TB3", c.value) : model.setMaximum("TB3", c.value);
    const ControlState& s = model.state("TB3");
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ((std::array{s.minimum, s.maximum, s.position}), c.after);
    EXPECT_EQ(moved, c.moved);
}

// A bound set past the other one takes it along, and the position too: a minimum of 20 on {0, 10,
// 2} gives {20, 20, 20}. In the last row the minimum goes down to -400 while the position 0 stays
// inside, so nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TrackBarRangeTest,
    ::testing::Values(
        RangeCase{"MaximumBelowPosition", {0, 10, 8}, false, 5, {0, 5, 5}, true},
        RangeCase{"MinimumAbovePosition", {0, 10, 2}, true, 4, {4, 10, 4}, true},
        RangeCase{"MinimumAboveMaximum", {0, 10, 2}, true, 20, {20, 20, 20}, true},
        RangeCase{"MaximumBelowMinimum", {5, 10, 7}, false, -3, {-3, -3, -3}, true},
        RangeCase{"WiderRangeKeepsPosition", {0, 10, 7}, false, 400, {0, 400, 7}, false},
        RangeCase{"ScriptOrderForTheLesson", {0, 10, 0}, true, -400, {-400, 10, 0}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ControlModelTest, PositionsClampAndReportOnlyRealChanges) {
    ControlModel model;
    // The range must be widened before the positions are set. Then 1000 becomes 400 and counts as
    // a change, while 401 also becomes 400, where the slider already stands, and so returns false.
    model.setMinimum("TB1", -400);
    model.setMaximum("TB1", 400);
    EXPECT_TRUE(model.setPosition("TB1", 1000));
    EXPECT_EQ(model.state("TB1").position, 400);
    EXPECT_FALSE(model.setPosition("TB1", 401)) << "clamps to where it already is";
    EXPECT_TRUE(model.setPosition("TB1", INT_MIN));
    EXPECT_EQ(model.state("TB1").position, -400);
}

TEST(ControlModelTest, ARadioButtonDeselectsTheOthersOfItsGroup) {
    ControlModel model;
    EXPECT_TRUE(model.setChecked("r1", true));
    EXPECT_TRUE(model.setChecked("R2", true));
    EXPECT_FALSE(model.state("r1").checked);
    EXPECT_FALSE(model.setChecked("R2", false)) << "only another selection deselects it";
    EXPECT_TRUE(model.state("R2").checked);
    EXPECT_TRUE(model.setChecked("CB3", true));
    EXPECT_TRUE(model.setChecked("CB4", true));
    EXPECT_TRUE(model.state("CB3").checked) << "check boxes are independent";
}

// L7 is changed twice but keeps its one entry at the place of its first change, ahead of P15. L8
// gets the text it already has and so has no entry.
TEST(ControlModelTest, RecordsEachChangedControlOnceInOrder) {
    ControlModel model;
    model.setCaption("L7", "0,5");
    model.setVisible("P15", true);
    model.setCaption("L7", "1");
    model.setCaption("L8", "");  // unchanged: already empty
    model.setHeight("P19", 39);
    EXPECT_EQ(changedNames(model), (std::vector<std::string>{"L7", "P15", "P19"}));
    model.clearChanges();
    EXPECT_TRUE(model.changed().empty());
    // The comparison is with the current height, not with the cleared record, so repeating 39
    // after clearChanges records nothing.
    model.setHeight("P19", 39);
    EXPECT_TRUE(model.changed().empty()) << "the same height again";
    model.setHeight("P19", -5);
    EXPECT_EQ(model.state("P19").height, 0) << "no negative sizes";
}

// The window is laid out again only after a change of a place, a size or a visibility; the
// other states of a control leave every box where it is.
TEST(ControlModelTest, SaysWhetherAPlaceChanged) {
    struct Case {
        const char* what;
        // A plain function pointer; the lambdas in the table convert to it because they capture
        // nothing.
        void (*edit)(ControlModel&);
        bool placesChanged;
    };
    // The size must match the number of rows. With a larger one the remaining elements would have
    // a null edit, and the loop below would call it.
    const std::array<Case, 9> cases{{
        {"shown", [](ControlModel& m) { m.setVisible("P15", true); }, true},
        {"hidden as it is", [](ControlModel& m) { m.setVisible("P18", false); }, false},
        {"taller", [](ControlModel& m) { m.setHeight("P19", 39); }, true},
        {"moved", [](ControlModel& m) { m.setLeftAndWidth("L7", 3, m.state("L7").width); }, true},
        {"caption", [](ControlModel& m) { m.setCaption("L7", "0,5"); }, false},
        {"position", [](ControlModel& m) { m.setPosition("TB1", 3); }, false},
        {"check mark", [](ControlModel& m) { m.setChecked("CB3", !m.state("CB3").checked); },
         false},
        {"range", [](ControlModel& m) { m.setMaximum("Rx1", 40); }, false},
        {"unknown control", [](ControlModel& m) { m.setVisible("Nonsense", true); }, false},
    }};
    for (const Case& c : cases) {
        ControlModel model;
        c.edit(model);
        EXPECT_EQ(model.placesChanged(), c.placesChanged) << c.what;
        model.clearChanges();
        EXPECT_FALSE(model.placesChanged()) << c.what << ", then cleared";
    }
}

// CB7's own flag stays true throughout; the answer changes with its ancestors P15 and P17. Hiding
// either one is enough to hide the box.
TEST(ControlModelTest, ShowingNeedsEveryParentVisible) {
    ControlModel model;
    EXPECT_TRUE(model.state("CB7").visible);
    EXPECT_FALSE(model.isShowing("CB7")) << "P15 is hidden as designed";
    model.setVisible("P15", true);
    EXPECT_TRUE(model.isShowing("CB7"));
    model.setVisible("P17", false);
    EXPECT_FALSE(model.isShowing("CB7"));
}

TEST(ControlModelTest, MemoLinesAndListItems) {
    ControlModel model;
    model.appendItem("M2", "eins");
    model.appendItem("M2", "zwei");
    EXPECT_EQ(model.state("M2").items, (std::vector<std::string>{"eins", "zwei"}));
    model.clearItems("M2");
    EXPECT_TRUE(model.state("M2").items.empty());
    EXPECT_TRUE(model.setItemIndex("Co2", 3));
    EXPECT_EQ(model.state("Co2").itemIndex, 3);
    // Returns true although 99 is no valid index, because the selection does change, from 3 to -1.
    EXPECT_TRUE(model.setItemIndex("Co2", 99));
    EXPECT_EQ(model.state("Co2").itemIndex, -1) << "an index outside the list chooses none";
}

}  // namespace
}  // namespace vs
