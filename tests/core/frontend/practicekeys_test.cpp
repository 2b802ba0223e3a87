// The keys of practice: the shortcut, Escape, and the keys on the paper.
#include "core/frontend/practicekeys.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// The parameters put control before shift, while KeyPress is filled with shift first, so
// press(Key::Left, true) is Ctrl+Left and press(Key::Down, false, true) is Shift+Down. Swapping
// either order would quietly test other chords.
KeyPress press(Key key, bool control = false, bool shift = false, bool alt = false) {
    return KeyPress{key, shift, control, alt, false, false};
}

// One key and the whole step it must give. The moves are signed, with up positive towards the top:
// Down expects across 0 and up -1. The direction matters for selecting a point and is expected to
// be true in rows that select nothing.
struct PaperCase {
    const char* name;
    KeyPress key;
    PracticeKeyAction action;
    int across;
    int up;
    bool forward;
};

class PaperKeyTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperKeyTest, WhatAKeyOnThePaperAsks) {
    const PaperCase& row = GetParam();
    const PracticeKeyStep step = paperKey(row.key, true);
    EXPECT_EQ(step.action, row.action);
    EXPECT_EQ(step.across, row.across);
    EXPECT_EQ(step.up, row.up);
    EXPECT_EQ(step.forward, row.forward);
    // The same key with the flag off must pass, whatever the row expects in practice, so the
    // lesson keeps its own keys.
    EXPECT_EQ(paperKey(row.key, false).action, PracticeKeyAction::Pass) << "in the lesson";
}

using A = PracticeKeyAction;
// Rows that pass still have all four members compared, so a key that is not taken must leave both
// moves at 0 and the direction forward.
INSTANTIATE_TEST_SUITE_P(
    Keys, PaperKeyTest,
    ::testing::Values(
        PaperCase{"EnterPlaces", press(Key::Enter), A::PlacePoint, 0, 0, true},
        PaperCase{"LeftMovesLeft", press(Key::Left), A::MovePoint, -1, 0, true},
        PaperCase{"RightMovesRight", press(Key::Right), A::MovePoint, 1, 0, true},
        PaperCase{"UpMovesUp", press(Key::Up), A::MovePoint, 0, 1, true},
        PaperCase{"DownMovesDown", press(Key::Down), A::MovePoint, 0, -1, true},
        PaperCase{"ShiftKeepsTheMove", press(Key::Down, false, true), A::MovePoint, 0, -1, true},
        PaperCase{"PageDownSelectsTheNext", press(Key::PageDown), A::SelectPoint, 0, 0, true},
        PaperCase{"PageUpSelectsThePrevious", press(Key::PageUp), A::SelectPoint, 0, 0, false},
        PaperCase{"CtrlIsAShortcut", press(Key::Left, true), A::Pass, 0, 0, true},
        PaperCase{"AltIsTheSystems", press(Key::Enter, false, false, true), A::Pass, 0, 0, true},
        PaperCase{"HomeIsNone", press(Key::Home), A::Pass, 0, 0, true},
        PaperCase{"TabLeaves", press(Key::Tab), A::Pass, 0, 0, true}),
    [](const ::testing::TestParamInfo<PaperCase>& row) { return std::string(row.param.name); });

TEST(PracticeKeys, CtrlUTogglesEverywhereAndEscapeLeavesWhatNoControlTook) {
    EXPECT_EQ(windowKey(press(Key::U, true)).action, A::Toggle);
    EXPECT_EQ(windowKey(press(Key::U)).action, A::Pass) << "a plain u is typed";
    EXPECT_EQ(windowKey(press(Key::U, true, true)).action, A::Pass);
    EXPECT_EQ(windowKey(press(Key::U, true, false, true)).action, A::Pass);
    // Escape passes at the window's first look and is answered by unusedKey, which leaves practice
    // when its flag is true; a control can thus use Escape before it ends practice. With Ctrl held
    // it passes there too.
    EXPECT_EQ(windowKey(press(Key::Escape)).action, A::Pass);
    EXPECT_EQ(unusedKey(press(Key::Escape), true).action, A::Leave);
    EXPECT_EQ(unusedKey(press(Key::Escape), false).action, A::Pass);
    EXPECT_EQ(unusedKey(press(Key::Escape, true), true).action, A::Pass);
    EXPECT_EQ(unusedKey(press(Key::Enter), true).action, A::Pass);
}

}  // namespace
}  // namespace vs
