// The title strip on a browser's screen: the practice button narrower on a strip narrower than
// designed, the title's room between what stands at the strip's ends, and the place of the
// browser's own button right of the practice button.
#include "core/frontend/titlestrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/windowparts.h"

namespace vs {
namespace {

struct StripCase {
    const char* name;
    BoxSize screen;
    Pointer pointer;
    int practiceButtonWidth;
    TitleStripRoom room;
};

class TitleStrips : public ::testing::TestWithParam<StripCase> {
protected:
    void SetUp() override { engine.FormCreate({857, 672}); }
    LessonEngine engine;
};

TEST_P(TitleStrips, TheTitleCentresBetweenThePracticeButtonAndTheViewSwitches) {
    const StripCase& strip = GetParam();
    const ControlModel& model = engine.controls();
    const ScreenArrangement arrangement = arrangeForScreen(model, strip.screen, strip.pointer);
    std::vector<ControlBox> boxes(model.size());
    layOutArranged(model, arrangement, boxes);
    const ControlBox& practice = boxes.at(static_cast<std::size_t>(windowParts().practiceButton));
    EXPECT_EQ(practice.left, 32);
    EXPECT_EQ(practice.width, strip.practiceButtonWidth);
    EXPECT_EQ(titleStripRoom(model, arrangement, boxes), strip.room);
}

// The view switches start at 952 on the designed strip and keep their distance to the right
// edge on a narrower one (at 944 on a 1024 screen, 310 on a 390 one, 240 on a 320 one).
INSTANTIATE_TEST_SUITE_P(
    Screens, TitleStrips,
    ::testing::Values(
        StripCase{"Designed", {1032, 701}, Pointer::Mouse, 130, {0, 1032, 166}},
        StripCase{"WideTouchScreen", {1400, 900}, Pointer::Finger, 130, {0, 1400, 166}},
        StripCase{"TabletSideways", {1024, 768}, Pointer::Mouse, 80, {116, 940, 116}},
        StripCase{"TabletSidewaysByFinger", {1024, 768}, Pointer::Finger, 80, {144, 940, 116}},
        StripCase{"UprightPhone", {390, 844}, Pointer::Finger, 80, {144, 306, 116}},
        StripCase{"SmallPhone", {320, 568}, Pointer::Finger, 80, {144, 236, 116}},
        StripCase{"SmallPhoneWithAMouse", {320, 568}, Pointer::Mouse, 80, {116, 236, 116}}),
    [](const ::testing::TestParamInfo<StripCase>& row) { return std::string(row.param.name); });

// In practice the button says "Zur Lektion" and keeps its narrow width; the title's room stays.
TEST_F(TitleStrips, PractisingKeepsTheTitlesRoom) {
    const ControlModel& model = engine.controls();
    const ScreenArrangement arrangement = arrangeForScreen(model, {390, 844}, Pointer::Finger);
    std::vector<ControlBox> boxes(model.size());
    layOutArranged(model, arrangement, boxes);
    const TitleStripRoom lesson = titleStripRoom(model, arrangement, boxes);
    engine.enterPractice();
    ASSERT_TRUE(engine.isPractising());
    layOutArranged(model, arrangement, boxes);
    EXPECT_EQ(titleStripRoom(model, arrangement, boxes), lesson);
}

}  // namespace
}  // namespace vs
