// The window without a mouse: Tab visits every visible control in a fixed order, the sliders
// and their spin buttons step by key, Space works the buttons, and a control shows its focus
// only while it has it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "shell/app/desktopwindow.h"
#include "shell/widgets/glyphs.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/engineprobe.h"
#include "support/lessoncontrols.h"

namespace vs {
namespace {

using test::waitUntil;

// Drives the window by key events and records where the focus goes. focusedOf reduces the focused
// widget to a control the test knows, walk strings these together into a route, and the tests
// compare routes by object name.
class KeyboardTest : public test::DesktopWindowTest {
protected:
    // The control among `controls` that holds the focus (itself or through a child).
    QWidget* focusedOf(const std::vector<QWidget*>& controls) const {
        // Can be null if no widget has the focus. In that case, or if the focus is outside the
        // list, the raw value is returned below, so a failed comparison still shows where the
        // focus went.
        QWidget* focused = QApplication::focusWidget();
        for (QWidget* control : controls) {
            // The ancestor test makes an inner widget count as its control, such as the cell
            // editor inside the table. The first match in the list wins.
            if (control == focused || control->isAncestorOf(focused)) {
                return control;
            }
        }
        return focused;
    }

    // Presses the key once per control after the first and lists where the focus went.
    std::vector<QWidget*> walk(const std::vector<QWidget*>& expected, Qt::Key key) {
        // The first entry is the place before any key, so a route of 16 controls takes 15 presses.
        // The caller must have put the focus on the first control already.
        std::vector<QWidget*> visited{focusedOf(expected)};
        for (std::size_t i = 1; i < expected.size(); ++i) {
            type(key);
            visited.push_back(focusedOf(expected));
        }
        return visited;
    }

    // TB1 stands at both ends, so the route also proves that Tab wraps round. SG1 and D3 are left
    // out because the table is hidden at the start, and CB3 to CB6 because their group cuts them
    // off.
    std::vector<QWidget*> columnThenDrawingThenStrip() const {
        return {window.control<TrackBar>("TB1"),       window.control<SpinButton>("s13"),
                window.control<TrackBar>("TB2"),       window.control<SpinButton>("s15"),
                window.control<SpinEdit>("Rx1"),       window.control<SpinEdit>("rx2"),
                window.control<QPushButton>("D2"),     window.control<QCheckBox>("CB1"),
                window.control<QCheckBox>("CB2"),      window.control<QCheckBox>("CB7"),
                window.control<PaintBox>("PaintBox1"), window.control<SpeedButton>("S16"),
                window.control<SpeedButton>("S10"),    window.control<SpeedButton>("S14"),
                window.control<QPushButton>("D4"),     window.control<TrackBar>("TB1")};
    }
};

// Compared as names, a wrong route prints readable text instead of addresses. A null entry becomes
// "(none)", so it can be listed without being dereferenced.
std::vector<std::string> namesOf(const std::vector<QWidget*>& controls) {
    std::vector<std::string> names;
    for (const QWidget* control : controls) {
        names.push_back(control != nullptr ? control->objectName().toStdString() : "(none)");
    }
    return names;
}

TEST_F(KeyboardTest, TheHorizontalSliderHasTheFocusWhenTheWindowOpens) {
    // The test sets no focus itself: this is the state the fixture's window opens with.
    EXPECT_EQ(QApplication::focusWidget(), window.control<TrackBar>("TB1"));
}

TEST_F(KeyboardTest, TabVisitsTheColumnTheDrawingAndTheTitleStripInTurn) {
    focus(window.control<TrackBar>("TB1"));
    const std::vector<QWidget*> forward = columnThenDrawingThenStrip();
    EXPECT_EQ(namesOf(walk(forward, Qt::Key_Tab)), namesOf(forward));

    focus(window.control<TrackBar>("TB1"));
    // The reversed route begins and ends with TB1 too, so the same starting focus fits. Qt reports
    // Shift+Tab as Key_Backtab, hence the key below.
    const std::vector<QWidget*> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(namesOf(walk(backward, Qt::Key_Backtab)), namesOf(backward));
}

TEST_F(KeyboardTest, TheShownTableFollowsTheDrawingAndCtrlTabLeavesIt) {
    // With the table shown, the way from the drawing to the title strip is PaintBox1, SG1, D3,
    // S16, where otherwise S16 follows the drawing directly.
    window.control<QCheckBox>("CB7")->setChecked(true);
    focus(window.control<PaintBox>("PaintBox1"));
    type(Qt::Key_Tab);
    // Asked through focusedOf because the focus may sit on a child of the grid, which a plain
    // comparison with the focus widget would miss.
    EXPECT_EQ(focusedOf({test::tablePart<StringGrid>(window, "SG1")}),
              test::tablePart<StringGrid>(window, "SG1"));

    // Tab belongs to the table's cells; Ctrl+Tab goes on to the next control.
    type(Qt::Key_Tab);
    EXPECT_EQ(focusedOf({test::tablePart<StringGrid>(window, "SG1")}),
              test::tablePart<StringGrid>(window, "SG1"));
    // The modifier is what tells the two apart: the plain Tab before it stayed inside the table,
    // this one reaches D3, and from there a plain Tab is enough again.
    type(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), test::tablePart<QPushButton>(window, "D3"));
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.control<SpeedButton>("S16"));

    focus(test::tablePart<StringGrid>(window, "SG1"));
    // The way back needs Ctrl as well, and it leads past no other control: the drawing comes
    // directly before the table.
    type(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.control<PaintBox>("PaintBox1"));
}

// One key press: the slider's value before and after it, and the text its label then shows. The
// label is the value divided by 50 with a decimal comma, so 25 reads "0,5". The name becomes part
// of the test's name, so it must be unique and free of spaces.
struct SliderKeyCase {
    const char* name;
    int start;
    Qt::Key key;
    int expected;
    const char* label;
};

// Adds the parameter to the keyboard fixture, so the cases can use its focus and key helpers.
class SliderKeyTest : public KeyboardTest, public ::testing::WithParamInterface<SliderKeyCase> {};

TEST_P(SliderKeyTest, KeysMoveTheSliderAndItsLabelFollows) {
    const SliderKeyCase& step = GetParam();
    // Both sliders run through the same case, so one row covers the horizontal and the vertical
    // one.
    for (auto [bar, label] :
         {std::pair{window.control<TrackBar>("TB1"), window.control<QLabel>("L7")},
          std::pair{window.control<TrackBar>("TB2"), window.control<QLabel>("L8")}}) {
        // The start value is set before the key, so the result doesn't depend on where the slider
        // stood.
        bar->setValue(step.start);
        focus(bar);
        type(step.key);
        EXPECT_EQ(bar->value(), step.expected) << bar->objectName().toStdString();
        EXPECT_EQ(label->text(), QString::fromUtf8(step.label)) << bar->objectName().toStdString();
    }
    // Read after the loop: the engine received both values, and moving the second slider left the
    // first shift alone.
    EXPECT_EQ(test::sceneOf(window.engine()).HShift, step.expected);
    EXPECT_EQ(test::sceneOf(window.engine()).VShift, step.expected);
}

// The last two rows overshoot on purpose: 398 + 5 = 403 is held at 400, and -397 - 5 = -402 at
// -400.
INSTANTIATE_TEST_SUITE_P(
    ArrowAndPageKeys, SliderKeyTest,
    ::testing::Values(SliderKeyCase{"RightAddsOne", 0, Qt::Key_Right, 1, "0,02"},
                      SliderKeyCase{"LeftTakesOne", 0, Qt::Key_Left, -1, "-0,02"},
                      SliderKeyCase{"PageUpAddsFive", 20, Qt::Key_PageUp, 25, "0,5"},
                      SliderKeyCase{"PageDownTakesFive", 20, Qt::Key_PageDown, 15, "0,3"},
                      SliderKeyCase{"PageUpStopsAtTheEnd", 398, Qt::Key_PageUp, 400, "8"},
                      SliderKeyCase{"PageDownStopsAtTheEnd", -397, Qt::Key_PageDown, -400, "-8"}),
    [](const ::testing::TestParamInfo<SliderKeyCase>& row) { return std::string(row.param.name); });

TEST_F(KeyboardTest, ArrowKeysOnASpinButtonNudgeItsSliderLikeAClick) {
    // One step below the end, so the first Up still moves the slider and the second finds it at
    // its limit.
    window.control<TrackBar>("TB2")->setValue(399);
    focus(window.control<SpinButton>("s15"));
    type(Qt::Key_Up);
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 400);
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("8"));
    type(Qt::Key_Up);  // at the end nothing happens
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 400);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    // Two steps down from 400. The refused Up left nothing behind that would first have to be
    // worked off.
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 398);

    focus(window.control<SpinButton>("s13"));
    type(Qt::Key_Down);
    // s13 belongs to the horizontal slider, which still stands at 0 because the keys above went to
    // s15.
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), -1);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("-0,02"));
    EXPECT_EQ(window.control<SpinButton>("s13")->pressedHalf(),
              SpinButton::Half::None);  // let go again
}

TEST_F(KeyboardTest, SpaceStartsAndStopsTheAnimationAndWorksTheSwitches) {
    focus(window.control<QPushButton>("D2"));
    type(Qt::Key_Space);
    // The caption and the engine's flag must change together; the caption alone would not show
    // that the animation runs.
    EXPECT_EQ(window.control<QPushButton>("D2")->text(), QStringLiteral("Stopp"));
    EXPECT_TRUE(test::sceneOf(window.engine()).Running);
    // The focus stayed on D2, so the same key on the same button now stops what it started.
    type(Qt::Key_Space);
    EXPECT_EQ(window.control<QPushButton>("D2")->text(), QStringLiteral("Simulation"));
    EXPECT_FALSE(test::sceneOf(window.engine()).Running);

    // The axes must be on to begin with, or switching them off by Space could not be told from a
    // key that did nothing.
    ASSERT_TRUE(test::sceneOf(window.engine()).ShowAxes);
    focus(window.control<SpeedButton>("S14"));
    type(Qt::Key_Space);
    EXPECT_FALSE(test::sceneOf(window.engine()).ShowAxes);

    focus(window.control<QCheckBox>("CB1"));
    type(Qt::Key_Space);
    EXPECT_TRUE(window.control<QCheckBox>("CB1")->isChecked());
}

TEST_F(KeyboardTest, SpinAndSpeedButtonsShowTheirFocusOnlyWhileTheyHaveIt) {
    // The style draws focus frames after a focus change by keyboard, so Tab moves it here.
    for (auto [before, control] :
         {std::pair<QWidget*, QWidget*>{window.control<TrackBar>("TB1"),
                                        window.control<SpinButton>("s13")},
          std::pair<QWidget*, QWidget*>{window.control<PaintBox>("PaintBox1"),
                                        window.control<SpeedButton>("S16")}}) {
        // Each "before" is the control directly ahead in the Tab order, so a single Tab lands on
        // the control under test.
        focus(before);
        const QImage atRest = control->grab().toImage();
        type(Qt::Key_Tab);
        // Fatal, because comparing pictures says nothing about the focus if the control didn't get
        // it.
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        EXPECT_NE(control->grab().toImage(), atRest) << control->objectName().toStdString();
        type(Qt::Key_Backtab);
        // Backtab hands the focus back, and the picture must then match the first one pixel for
        // pixel, with no trace of the frame left.
        EXPECT_EQ(control->grab().toImage(), atRest) << control->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, SpeedButtonsLookAsBeforeWhileTheyDoNotHaveTheFocus) {
    // The same button as the window's, untouched: it never takes the focus.
    SpeedButton plain(window.control<SpeedButton>("S14")->parentWidget());
    // The shared parent and equal geometry leave the focus handling as the difference to look for.
    // The button lives on the stack and is destroyed before the window, so its parent doesn't
    // delete it.
    plain.setGeometry(window.control<SpeedButton>("S14")->geometry());
    plain.setGlyph(axesGlyph());
    plain.show();
    // Puts it beneath its siblings, so the window's own button is not covered by the copy. grab
    // renders each widget by itself, so the overlap doesn't affect the pictures.
    plain.lower();
    // Parks the focus on a slider, as the comparison is about the button without it.
    focus(window.control<TrackBar>("TB1"));
    EXPECT_EQ(window.control<SpeedButton>("S14")->grab().toImage(), plain.grab().toImage());
}

TEST_F(KeyboardTest, TheDrawingTakesTheFocusWithoutDrawingAFrame) {
    focus(window.control<TrackBar>("TB1"));
    const QImage shown = window.control<PaintBox>("PaintBox1")->grab().toImage();
    // Pending paint events are worked off first, so that they don't count as a change after the
    // copy is taken.
    QCoreApplication::processEvents();
    // Any frame drawn from here on would differ: the axes are switched without a redraw.
    const QImage before = window.frameBitmap().copy();
    // Changed directly in the scene, past the button that would redraw. From here on the frame and
    // the scene disagree, and that is what gives a redraw away.
    test::sceneOf(window.engine()).ShowAxes = !test::sceneOf(window.engine()).ShowAxes;

    QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::MiddleButton, {},
                      QPoint(700, 600));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.control<PaintBox>("PaintBox1")->hasFocus());  // a click focuses it
    // Taking the focus by click leaves the frame untouched; the same comparison follows below for
    // the focus gained by key.
    EXPECT_EQ(window.frameBitmap(), before);
    type(Qt::Key_Tab);  // out to the title strip, and back in by Tab
    EXPECT_EQ(QApplication::focusWidget(), window.control<SpeedButton>("S16"));
    type(Qt::Key_Backtab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.control<PaintBox>("PaintBox1")->hasFocus());
    EXPECT_EQ(window.frameBitmap(), before);

    // The flag goes back before the last picture, so that picture is compared under the same
    // settings as the first.
    test::sceneOf(window.engine()).ShowAxes = !test::sceneOf(window.engine()).ShowAxes;
    EXPECT_EQ(window.control<PaintBox>("PaintBox1")->grab().toImage(),
              shown);  // no focus frame either
}

TEST_F(KeyboardTest, AClickOnTheDrawingWhileTypingInTheTableReadsNothingBack) {
    window.control<QCheckBox>("CB7")->setChecked(true);
    focus(test::tablePart<StringGrid>(window, "SG1"));
    // Row 0 is the header and column 0 holds the points' names, so 1, 1 is the first coordinate
    // cell.
    test::tablePart<StringGrid>(window, "SG1")->setCurrentCell(1, 1);
    type(Qt::Key_2);  // opens the editor of A's x cell
    // The focus must have left the grid itself yet still be inside it: that is the open editor.
    // Without it the click below would not interrupt any typing.
    ASSERT_NE(QApplication::focusWidget(), test::tablePart<StringGrid>(window, "SG1"));
    ASSERT_TRUE(
        test::tablePart<StringGrid>(window, "SG1")->isAncestorOf(QApplication::focusWidget()));

    // A right click on free paper does nothing in the lesson; it only takes the focus.
    QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::RightButton, {}, QPoint(600, 100));
    EXPECT_TRUE(window.control<PaintBox>("PaintBox1")->hasFocus());
    // The half-typed 2 must not turn into a point when the editor loses the focus.
    EXPECT_EQ(test::sceneOf(window.engine()).PointCount, 0);
}

TEST_F(KeyboardTest, CheckBoxesCutOffByTheirGroupAreSkipped) {
    // After the lesson's set-up the group shows two of its six check boxes.
    for (QCheckBox* hidden : {window.control<QCheckBox>("CB3"), window.control<QCheckBox>("CB4"),
                              window.control<QCheckBox>("CB5"), window.control<QCheckBox>("CB6")}) {
        // The focus policy is what keeps a cut-off box out of the Tab order, so a box the user
        // can't see is passed over.
        EXPECT_EQ(hidden->focusPolicy(), Qt::NoFocus) << hidden->objectName().toStdString();
    }
    focus(window.control<QCheckBox>("CB2"));
    type(Qt::Key_Tab);
    // Directly from the second box to CB7, past the four cut-off ones between them.
    EXPECT_EQ(QApplication::focusWidget(), window.control<QCheckBox>("CB7"));

    // At the group's designed height the third box comes into sight, the others stay cut off.
    window.control<Panel>("P19")->setFixedHeight(63);
    // The new height may arrive with a later layout pass, and the policies checked next depend on
    // it.
    ASSERT_TRUE(waitUntil([this] { return window.control<Panel>("P19")->height() == 63; }));
    // The policy follows the group's height while the window runs; it isn't settled once at
    // set-up.
    EXPECT_EQ(window.control<QCheckBox>("CB3")->focusPolicy(), Qt::StrongFocus);
    for (QCheckBox* hidden : {window.control<QCheckBox>("CB4"), window.control<QCheckBox>("CB5"),
                              window.control<QCheckBox>("CB6")}) {
        EXPECT_EQ(hidden->focusPolicy(), Qt::NoFocus) << hidden->objectName().toStdString();
    }
}

}  // namespace
}  // namespace vs
