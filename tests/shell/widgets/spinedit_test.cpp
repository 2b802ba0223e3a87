/*
 * Keys, typed text, mouse clicks, the wheel and program assignments are sent to a spin field, to
 * pin down which of them may change its value. Each changed signal appends the value read at that
 * moment to seen, so a test checks both the result and how often it was announced. Tests that
 * first move the value to a start of their own clear seen before they act.
 */
#include "shell/widgets/spinedit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include "widgettesthelpers.h"

namespace vs {
namespace {

// Exposes the text field and where the style puts the up and down buttons.
class ProbeEdit : public SpinEdit {
public:
    using SpinEdit::lineEdit;

    // The rectangle comes from the style in use, so the clicks hit the buttons whatever their size
    // and place. The option has to be filled from the widget first, because the style computes
    // from it.
    QPoint buttonCentre(QStyle::SubControl part) const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, part, this).center();
    }
};

// The delay field of the animation: 1..50, value 1, 40 x 19 pixels.
class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit.setRange(1, 50);
        edit.setValue(1);
        edit.resize(40, 19);
        // Connected last, so that setting the range and the start value leaves seen empty.
        QObject::connect(&edit, &SpinEdit::changed, [this] { seen.push_back(edit.value()); });
    }

    ProbeEdit edit;
    std::vector<int> seen;
};

TEST_F(SpinEditTest, HasNoFrameAndTheGreyGround) {
    EXPECT_FALSE(edit.hasFrame());
    // The inner field refuses typing while the spin box itself stays writable; a read-only
    // QSpinBox would not step either.
    EXPECT_TRUE(edit.lineEdit()->isReadOnly());
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    edit.setColour(0x0000FF);
    EXPECT_EQ(edit.lineEdit()->palette().color(QPalette::Base), QColor(0xFF, 0, 0));
}

struct KeyStep {
    const char* name;
    int start;
    Qt::Key key;
    int value;
};

class SpinEditKeyTest : public SpinEditTest, public ::testing::WithParamInterface<KeyStep> {};

TEST_P(SpinEditKeyTest, OnlyTheArrowKeysStepByOneWithinTheLimits) {
    const KeyStep& row = GetParam();
    edit.setValue(row.start);
    seen.clear();
    QTest::keyClick(&edit, row.key);
    EXPECT_EQ(edit.value(), row.value);
    EXPECT_EQ(edit.lineEdit()->text(), QString::number(row.value));
    // A key that leaves the value alone must also be silent: Down at 1 gives an empty log, while
    // Up at 1 gives exactly {2}.
    if (row.value == row.start) {
        EXPECT_TRUE(seen.empty());
    } else {
        EXPECT_EQ(seen, std::vector<int>{row.value});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpinEditKeyTest,
    ::testing::Values(KeyStep{"UpAddsOne", 1, Qt::Key_Up, 2},
                      KeyStep{"DownTakesOne", 7, Qt::Key_Down, 6},
                      KeyStep{"DownAtMinimumStays", 1, Qt::Key_Down, 1},
                      KeyStep{"UpAtMaximumStays", 50, Qt::Key_Up, 50},
                      KeyStep{"PageUpDoesNothing", 7, Qt::Key_PageUp, 7},
                      KeyStep{"PageDownDoesNothing", 7, Qt::Key_PageDown, 7},
                      KeyStep{"DigitIsNotTyped", 7, Qt::Key_3, 7},
                      KeyStep{"BackspaceIsNotTyped", 17, Qt::Key_Backspace, 17},
                      KeyStep{"DeleteIsNotTyped", 17, Qt::Key_Delete, 17}),
    [](const ::testing::TestParamInfo<KeyStep>& row) { return std::string(row.param.name); });

TEST_F(SpinEditTest, TypedTextIsIgnored) {
    edit.setValue(7);
    seen.clear();
    QTest::keyClicks(&edit, QStringLiteral("12"));
    // Return normally commits what was typed. As 12 lies within 1..50 it would be accepted, so the
    // value staying at 7 shows that the text never got in.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), 7);
    EXPECT_EQ(seen, std::vector<int>{});
}

TEST_F(SpinEditTest, OwnButtonsStepByOneAndStopAtTheLimits) {
    const QPoint up = edit.buttonCentre(QStyle::SC_SpinBoxUp);
    const QPoint down = edit.buttonCentre(QStyle::SC_SpinBoxDown);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(seen, std::vector<int>{2});
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, down);
    // The second press down meets the minimum: the value goes 1, 2, 1, 1 and only the first two
    // steps are logged.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(edit.value(), 1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(SpinEditTest, WheelDoesNotChangeTheValue) {
    const QPointF at(10, 9);
    // An angle delta of 120 is one ordinary wheel notch, enough to step a plain QSpinBox.
    QWheelEvent wheel(at, edit.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&edit, &wheel);
    EXPECT_EQ(edit.value(), 1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SpinEditTest, ProgramValueIsClampedAndRaisesChangedOnlyOnRealChange) {
    edit.setValue(1);
    EXPECT_TRUE(seen.empty());
    // 1000 is cut to the maximum before it is announced, so the log holds 50.
    edit.setValue(1000);
    EXPECT_EQ(edit.value(), 50);
    EXPECT_EQ(seen, std::vector<int>{50});
}

}  // namespace
}  // namespace vs
