// Which controls the front ends build, and when; the parts they treat apart; the order of
// built siblings for the Tab key.
#include "core/frontend/controlbuilds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/controlinventory.h"
#include "core/engine/lessonengine.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

class ControlBuildsTest : public ::testing::Test {
protected:
    void SetUp() override { engine.FormCreate({857, 672}); }

    const ControlModel& model() const { return engine.controls(); }
    int place(std::string_view name) const { return model().indexOf(name); }

    // The names of the controls a rule picks, in inventory order.
    template <typename Rule>
    std::vector<std::string_view> picked(Rule&& rule) const {
        std::vector<std::string_view> names;
        for (std::size_t i = 0; i < model().size(); ++i) {
            if (rule(model(), static_cast<int>(i))) {
                names.push_back(model().design(static_cast<int>(i)).name);
            }
        }
        return names;
    }

    LessonEngine engine;
};

TEST_F(ControlBuildsTest, ThePartsAreTheControlsTheLessonNamesForThem) {
    const WindowParts& parts = windowParts();
    const auto name = [this](int index) { return model().design(index).name; };
    EXPECT_EQ(name(parts.root), "P5");
    EXPECT_EQ(name(parts.drawingPanel), "P12");
    EXPECT_EQ(name(parts.paintBox), "PaintBox1");
    EXPECT_EQ(name(parts.titleStrip), "P14");
    EXPECT_EQ(name(parts.aheadPanel), "P18");
    EXPECT_EQ(name(parts.firstFocus), "TB1");
    EXPECT_EQ(parentOf(parts.paintBox), parts.drawingPanel);
    EXPECT_EQ(parentOf(parts.root), ControlModel::None);
}

// What the lesson shows is built, with nothing of the groups it keeps hidden.
TEST_F(ControlBuildsTest, WhatShowsIsBuiltNowAndNothingHidden) {
    const std::vector<std::string_view> now = picked(buildsNow);
    for (const std::string_view shown :
         {"P5",  "P12", "PaintBox1", "P14", "S16", "S10", "S14", "P17", "P22",
          "P23", "L2",  "L7",        "TB1", "s13", "TB2", "s15", "Rx1", "rx2",
          "L6",  "D2",  "CB1",       "CB2", "CB3", "CB7", "M2"}) {
        EXPECT_NE(std::find(now.begin(), now.end(), shown), now.end()) << shown;
    }
    for (const std::string_view hidden : {"P18", "SG1", "ListBox1", "P9", "Co2", "P21", "TB3",
                                          "P20", "E1", "D1", "r1", "LB2", "I5"}) {
        EXPECT_EQ(std::find(now.begin(), now.end(), hidden), now.end()) << hidden;
    }
    EXPECT_FALSE(buildsNow(model(), -1));
    EXPECT_FALSE(buildsNow(model(), static_cast<int>(model().size())));
}

TEST_F(ControlBuildsTest, TheTablePanelIsBuiltAheadWithWhatShowsInsideIt) {
    EXPECT_EQ(picked(buildsAhead), (std::vector<std::string_view>{"P18", "SG1", "L20", "D3"}));
    // Shown, it is built as any other; what is hidden inside it is not built ahead.
    engine.checkBoxClicked("CB7", true);
    EXPECT_TRUE(buildsNow(model(), place("SG1")));
    EXPECT_FALSE(buildsAhead(model(), place("PaintBox1")));
    EXPECT_FALSE(buildsAhead(model(), -1));
}

// Built siblings stand by rank: the column before the drawing before the title strip, the
// groups of the column from the top, as the Tab key visits them.
TEST_F(ControlBuildsTest, SiblingsRankAsTheTabKeyVisitsThem) {
    const auto rank = [this](std::string_view name) { return tabRank(place(name)); };
    EXPECT_EQ(rank("TB1"), 0);
    EXPECT_EQ(rank("P23"), 0);
    EXPECT_EQ(rank("P17"), 0);
    EXPECT_LT(rank("P17"), rank("P12"));
    EXPECT_LT(rank("P12"), rank("P14"));
    EXPECT_EQ(rank("P12"), rank("PaintBox1"));
    EXPECT_LT(rank("PaintBox1"), rank("P18"));
    EXPECT_EQ(rank("P18"), rank("SG1"));
    EXPECT_LT(rank("P23"), rank("P24"));
    EXPECT_LT(rank("P24"), rank("P28"));
    EXPECT_LT(rank("P28"), rank("P19"));
    EXPECT_EQ(rank("P11"), INT_MAX) << "a spacer with nothing to visit";
    EXPECT_EQ(rank("L7"), INT_MAX);
    EXPECT_EQ(tabRank(-1), INT_MAX);
    EXPECT_EQ(tabRank(static_cast<int>(model().size())), INT_MAX);
    // Every control of the Tab order ranks by its place in it.
    const auto order = tabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(rank(order[i]), static_cast<int>(i)) << order[i];
    }
}

// The tree of places agrees with the inventory's names.
TEST_F(ControlBuildsTest, TheFamilyFollowsTheInventorysNames) {
    for (std::size_t i = 0; i < model().size(); ++i) {
        const int index = static_cast<int>(i);
        const int parent = parentOf(index);
        EXPECT_EQ(parent, model().indexOf(model().design(index).parent)) << i;
        const auto siblings = childrenOf(parent);
        EXPECT_NE(std::find(siblings.begin(), siblings.end(), index), siblings.end()) << i;
        EXPECT_TRUE(std::is_sorted(siblings.begin(), siblings.end()));
    }
    EXPECT_EQ(childrenOf(ControlModel::None).size(), 1U);
    EXPECT_TRUE(childrenOf(static_cast<int>(model().size())).empty());
    EXPECT_TRUE(childrenOf(-2).empty());
    EXPECT_EQ(parentOf(-5), ControlModel::None);
}

}  // namespace
}  // namespace vs
