// What a screen reader learns of the window: a German name for every control, a role, and the
// translation sliders' values in units, following the sliders.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "shell/access/accessibility.h"
#include "shell/app/desktopwindow.h"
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

// These tests ask Qt's accessibility layer about the controls of a real lesson window. The
// parameterised rows check names and roles, the tab order is walked for missing names and
// descriptions, and the sliders and spin buttons are read and driven through their value and
// action interfaces. Controls are looked up by name in the fixture's window, and changes made
// through accessibility are checked against the slider positions, the label texts or the engine's
// scene.
QAccessibleInterface* accessibleOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// A control without an interface yields an empty name, so the tab order test reports it as unnamed
// instead of crashing on a null pointer.
QString nameOf(QWidget* control) {
    QAccessibleInterface* face = accessibleOf(control);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

struct NamedControl {
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
    // letters and digits.
    const char* name;
    // A function rather than a pointer, because the rows are built before the fixture has a window
    // to look in.
    std::function<QWidget*(TFInter&)> control;
    // UTF-8 bytes, decoded with fromUtf8 before comparing because of umlauts as in "Verzögerung".
    const char* accessibleName;
    QAccessible::Role role;
};

class AccessibleNameTest : public test::DesktopWindowTest,
                           public ::testing::WithParamInterface<NamedControl> {};

TEST_P(AccessibleNameTest, HasItsGermanNameAndRole) {
    // For the table's rows this call also ticks CB7, so the control exists by the time it is
    // looked up.
    QWidget* control = GetParam().control(window);
    QAccessibleInterface* face = accessibleOf(control);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(GetParam().accessibleName));
    EXPECT_EQ(face->role(), GetParam().role);
}

// The token is turned into the lookup string, so its case matters: Rx1 and rx2 are spelled
// differently.
#define VS_CONTROL(member) [](TFInter& w) -> QWidget* { return w.control(#member); }
// The table's controls are built once the table is shown.
#define VS_TABLE_CONTROL(member)                       \
    [](TFInter& w) -> QWidget* {                       \
        w.control<QCheckBox>("CB7")->setChecked(true); \
        return w.control(#member);                     \
    }

INSTANTIATE_TEST_SUITE_P(
    EveryVisibleControl, AccessibleNameTest,
    ::testing::Values(
        NamedControl{"TB1", VS_CONTROL(TB1), "Horizontale Verschiebung", QAccessible::Slider},
        NamedControl{"TB2", VS_CONTROL(TB2), "Vertikale Verschiebung", QAccessible::Slider},
        NamedControl{"s13", VS_CONTROL(s13), "Horizontale Verschiebung feiner einstellen",
                     QAccessible::SpinBox},
        NamedControl{"s15", VS_CONTROL(s15), "Vertikale Verschiebung feiner einstellen",
                     QAccessible::SpinBox},
        NamedControl{"Rx1", VS_CONTROL(Rx1), "Verzögerung in Millisekunden", QAccessible::SpinBox},
        NamedControl{"rx2", VS_CONTROL(rx2), "Schrittweite", QAccessible::SpinBox},
        NamedControl{"D2", VS_CONTROL(D2), "Simulation", QAccessible::Button},
        NamedControl{"CB1", VS_CONTROL(CB1), "senkrechte Vers.", QAccessible::CheckBox},
        NamedControl{"CB2", VS_CONTROL(CB2), "Hilfslinien", QAccessible::CheckBox},
        NamedControl{"CB7", VS_CONTROL(CB7), "Tabelle anzeigen", QAccessible::CheckBox},
        NamedControl{"PaintBox1", VS_CONTROL(PaintBox1), "Zeichenfläche", QAccessible::Canvas},
        NamedControl{"SG1", VS_TABLE_CONTROL(SG1), "Koordinatentabelle", QAccessible::Table},
        NamedControl{"D3", VS_TABLE_CONTROL(D3), "Tabelle kopieren", QAccessible::Button},
        NamedControl{"S16", VS_CONTROL(S16), "Millimeterpapier ein/aus", QAccessible::CheckBox},
        NamedControl{"S10", VS_CONTROL(S10), "Gitter ein/aus", QAccessible::CheckBox},
        NamedControl{"S14", VS_CONTROL(S14), "Koordinatenachsen ein/aus", QAccessible::CheckBox},
        NamedControl{"M2", VS_CONTROL(M2), "Beschreibung", QAccessible::EditableText},
        NamedControl{"TitleStrip", VS_CONTROL(P14), "Verschiebung", QAccessible::Pane},
        NamedControl{"DescriptionCaption", VS_CONTROL(P16), "Beschreibung", QAccessible::Pane}),
    [](const ::testing::TestParamInfo<NamedControl>& row) { return std::string(row.param.name); });

#undef VS_CONTROL

using AccessibilityTest = test::DesktopWindowTest;

TEST_F(AccessibilityTest, EveryControlThatTabReachesHasANameAndTheWorkingOnesADescription) {
    // Shows the table first, so that its controls are built and take part in the walk.
    window.control<QCheckBox>("CB7")->setChecked(true);
    for (const std::string_view name : tabOrder()) {
        QWidget* control = window.control(name);
        // Names without a widget, hidden controls and those that refuse focus are passed over, as
        // Tab cannot land on them.
        if (control == nullptr || !control->isVisible() || control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        const std::string id = control->objectName().toStdString();
        EXPECT_FALSE(nameOf(control).trimmed().isEmpty()) << id;
        // D3 is the one control excused from a description; its name is still required above.
        if (control != test::tablePart<QPushButton>(window, "D3")) {
            EXPECT_FALSE(accessibleOf(control)->text(QAccessible::Description).isEmpty()) << id;
        }
    }
}

TEST_F(AccessibilityTest, TheAnimationButtonIsNamedByItsCaption) {
    // The first click starts the animation and changes the caption, the second one stops it, and
    // the accessible name has to follow both times.
    window.control<QPushButton>("D2")->click();
    EXPECT_EQ(nameOf(window.control<QPushButton>("D2")), QStringLiteral("Stopp"));
    window.control<QPushButton>("D2")->click();
    EXPECT_EQ(nameOf(window.control<QPushButton>("D2")), QStringLiteral("Simulation"));
}

TEST_F(AccessibilityTest, TheSlidersValueIsTheTranslationInUnitsAndFollowsTheSlider) {
    // Each slider is paired with the label that shows its translation, since the accessible text
    // must match what is on screen.
    for (auto [bar, label] :
         {std::pair{window.control<TrackBar>("TB1"), window.control<QLabel>("L7")},
          std::pair{window.control<TrackBar>("TB2"), window.control<QLabel>("L8")}}) {
        const std::string id = bar->objectName().toStdString();
        QAccessibleInterface* face = accessibleOf(bar);
        ASSERT_NE(face, nullptr) << id;
        QAccessibleValueInterface* value = face->valueInterface();
        ASSERT_NE(value, nullptr) << id;
        // One slider position is 0.02 units, so the positions -400 to 400 give -8 to 8.
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -8.0) << id;
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 8.0) << id;
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.02) << id;
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.0) << id;
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("0")) << id;

        // 25 positions times 0.02 are 0.5 units; the spoken text has a decimal comma.
        bar->setValue(25);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.5) << id;
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("0,5")) << id;

        focus(bar);
        // Page Down takes five positions off: 25 becomes 20, which is 0.4 units.
        QTest::keyClick(bar, Qt::Key_PageDown);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.4) << id;
        EXPECT_EQ(face->text(QAccessible::Value), label->text()) << id;

        // A screen reader setting the value moves the slider as the pupil would.
        value->setCurrentValue(-1.5);
        // The way back divides by the step: -1.5 / 0.02 is position -75.
        EXPECT_EQ(bar->value(), -75) << id;
        EXPECT_EQ(label->text(), QStringLiteral("-1,5")) << id;
        // A value far out of range is held at the slider's end, position 400.
        value->setCurrentValue(1e9);
        EXPECT_EQ(bar->value(), 400) << id;
        // Neither NaN nor text that is no number may move the slider. It stands at 400 here, so a
        // bad value taken as 0 would show.
        value->setCurrentValue(std::numeric_limits<double>::quiet_NaN());
        value->setCurrentValue(QStringLiteral("abc"));
        EXPECT_EQ(bar->value(), 400) << id;
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("8")) << id;
    }
    // Both sliders were left at their upper end, and the engine's scene must have received those
    // positions too.
    EXPECT_EQ(test::sceneOf(window.engine()).HShift, 400);
    EXPECT_EQ(test::sceneOf(window.engine()).VShift, 400);
}

TEST_F(AccessibilityTest, TheSpinButtonsActionsNudgeTheirSliders) {
    QAccessibleActionInterface* actions =
        accessibleOf(window.control<SpinButton>("s13"))->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Two increases from 0 make position 2, shown as 0,04.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 2);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0,04"));
    // One decrease from 0 checks the other direction and slider: position -1, shown as -0,02.
    accessibleOf(window.control<SpinButton>("s15"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), -1);
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("-0,02"));
}

}  // namespace
}  // namespace vs
