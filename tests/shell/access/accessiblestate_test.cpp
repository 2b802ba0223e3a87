// What a screen reader learns beyond the names: the switches' checked state,
// a tree without hidden controls, one focused object, the table's header row, the drawing's
// description of the figure, and the labels of the sliders.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <functional>
#include <vector>

#include "shell/app/desktopwindow.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"

namespace vs {
namespace {

// Qt's accessibility cache owns the interface, so callers keep the pointer and don't delete it.
// The tests here use the result unchecked, so the object passed in has to have an interface.
QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every object of the window's tree, depth first.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    // The node comes before its children. It isn't checked for null, so the starting node must
    // exist; null children are passed over below.
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            // Parent and child must agree on the child's index, or a reader stepping between
            // siblings would lose its place. The check doesn't stop the walk, so a test that walks
            // the tree for another reason also reports mismatches.
            EXPECT_EQ(node->indexOfChild(child), i) << node->text(QAccessible::Name).toStdString();
            walk(child, visit);
        }
    }
}

// The helpers look at the window through its accessibility interfaces. They walk the tree afresh
// on each call and keep no results, so a test can change the window and simply ask again.
class AccessibleStateTest : public test::DesktopWindowTest {
protected:
    QAccessibleInterface* root() { return accessibleOf(&window); }

    // Gathers the focused nodes instead of stopping at the first, because the tests must notice a
    // second object that also claims the focus.
    std::vector<QAccessibleInterface*> focusedObjects() {
        std::vector<QAccessibleInterface*> focused;
        walk(root(), [&](QAccessibleInterface* node) {
            if (node->state().focused) {
                focused.push_back(node);
            }
        });
        return focused;
    }

    bool inTree(QObject* object) {
        bool found = false;
        // The visitor can't end the walk early, so the tree is visited to its end even after a
        // hit.
        walk(root(),
             [&](QAccessibleInterface* node) { found = found || node->object() == object; });
        return found;
    }

    void showTable(bool show) {
        // Goes through the check box, so the window reacts to its signal as it would for a user.
        // Setting the state it already has emits no toggled signal and changes nothing.
        window.control<QCheckBox>("CB7")->setChecked(show);
        if (show) {
            // The result is dropped here. Tests that then fetch the grid with window.control do so
            // after this call.
            test::tablePart<StringGrid>(window, "SG1");
        }
    }
};

TEST_F(AccessibleStateTest, TheWindowIsAFrameNamedByItsTitle) {
    EXPECT_EQ(root()->role(), QAccessible::Window);
    EXPECT_EQ(root()->text(QAccessible::Name), QStringLiteral("Affine Bewegung: Verschiebung"));
}

TEST_F(AccessibleStateTest, TheDrawingsSwitchesAreCheckedAsTheDrawingShowsThem) {
    auto* paper = window.control<SpeedButton>("S16");
    auto* grid = window.control<SpeedButton>("S10");
    auto* axes = window.control<SpeedButton>("S14");
    // Asks for the state anew on each call, so the same expression serves before and after a
    // switch has changed.
    const auto checked = [](SpeedButton* button) { return accessibleOf(button)->state().checked; };
    for (SpeedButton* button : {paper, grid, axes}) {
        QAccessibleInterface* face = accessibleOf(button);
        EXPECT_EQ(face->role(), QAccessible::CheckBox) << button->objectName().toStdString();
        EXPECT_TRUE(face->state().checkable) << button->objectName().toStdString();
    }
    // A reference, so the flags read further down are the engine's current ones, not a copy from
    // before the toggles.
    const Scene& scene = window.engine().scene();
    EXPECT_EQ(checked(paper), scene.ShowMmPaper);
    EXPECT_EQ(checked(grid), scene.ShowGrid);
    EXPECT_EQ(checked(axes), scene.ShowAxes);
    // The toggle below needs paper on and grid off as its start. From another state it would
    // switch the grid off, and the expectations after it would be about the wrong change.
    ASSERT_TRUE(checked(paper));
    ASSERT_FALSE(checked(grid));

    // The grid replaces the millimetre paper: both switches change. (The state change events
    // go to a bridge, which only the screen-reader test on a real accessibility bus has.)
    accessibleOf(grid)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The action has to reach the engine as well: the scene's flag changes, not just the state the
    // button reports.
    EXPECT_TRUE(scene.ShowGrid);
    EXPECT_TRUE(checked(grid));
    EXPECT_FALSE(checked(paper));
    EXPECT_TRUE(checked(axes));

    // The second route, a real click. The axes are independent of the paper and grid pair, so the
    // grid stays on.
    QTest::mouseClick(axes, Qt::LeftButton);
    EXPECT_FALSE(scene.ShowAxes);
    EXPECT_FALSE(checked(axes));
    EXPECT_TRUE(checked(grid));
}

TEST_F(AccessibleStateTest, HiddenAndClippedControlsAreNotInTheTree) {
    // The group of the animation's check boxes is shorter than the boxes below the second.
    for (const char* clipped : {"CB3", "CB4", "CB5", "CB6"}) {
        if (QWidget* box = window.control(clipped)) {
            EXPECT_FALSE(inTree(box)) << clipped;
        }
    }
    // The counterpart to the loop above: boxes in sight are found, so a missing one is not merely
    // a search that finds nothing.
    EXPECT_TRUE(inTree(window.control("CB1")));
    EXPECT_TRUE(inTree(window.control("CB2")));

    // Fetched while the table is still hidden. The same pointer serves the three checks below, so
    // the grid has to remain the same object through showing and hiding.
    auto* grid = test::tablePart<StringGrid>(window, "SG1");
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(inTree(grid));
    showTable(true);
    EXPECT_TRUE(inTree(grid));
    showTable(false);
    EXPECT_FALSE(inTree(grid));

    // Whatever is in the tree and cannot be seen (a text field's spare scroll bars) says so.
    walk(root(), [](QAccessibleInterface* node) {
        // Nodes whose object is no widget fail the cast and are skipped. isVisible is also false
        // for a widget whose parent is hidden, so those must report invisible too.
        if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && !widget->isVisible()) {
            EXPECT_TRUE(node->state().invisible) << widget->objectName().toStdString();
        }
    });
}

TEST_F(AccessibleStateTest, TheTablesFixedRowIsItsColumnHeaders) {
    showTable(true);
    auto* grid = window.control<StringGrid>("SG1");
    QAccessibleTableInterface* table = accessibleOf(grid)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(accessibleOf(grid)->text(QAccessible::Name), QStringLiteral("Koordinatentabelle"));
    ASSERT_EQ(table->columnCount(), grid->ColCount());
    // Row 0 of the grid is the header and isn't counted, so row r of the accessible table is row r
    // + 1 of the grid.
    EXPECT_EQ(table->rowCount(), grid->RowCount() - 1);
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString header = grid->Cells(column, 0);
        EXPECT_EQ(table->columnDescription(column), header);
        // The argument order differs: cellAt takes the row first, Cells the column first. For
        // column 1, cellAt(0, 1) must therefore carry the text of Cells(1, 1).
        QAccessibleInterface* cell = table->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), grid->Cells(column, 1));
        const QList<QAccessibleInterface*> headers =
            cell->tableCellInterface()->columnHeaderCells();
        // Fatal on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers.front()->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(headers.front()->text(QAccessible::Name), header);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 0);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
    }
    // The loop compares the grid with its own interface and would accept wrong words in both; this
    // pins the words themselves.
    EXPECT_EQ(QStringList({table->columnDescription(0), table->columnDescription(1),
                           table->columnDescription(2)}),
              QStringList({QStringLiteral("Punkt"), QStringLiteral("x"), QStringLiteral("y")}));
    // The first row past the end gives null, and so does -1. With the shift by one, -1 would land
    // on the grid's row 0, and the header must not come out as a cell.
    EXPECT_EQ(table->cellAt(table->rowCount(), 0), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);
}

TEST_F(AccessibleStateTest, OneObjectIsFocusedAndAHiddenTablesCellIsNot) {
    std::vector<QAccessibleInterface*> focused = focusedObjects();
    ASSERT_EQ(focused.size(), 1U);
    EXPECT_EQ(focused.front()->object(), window.control("TB1"));

    showTable(true);
    auto* grid = window.control<StringGrid>("SG1");
    focus(grid);
    focused = focusedObjects();
    ASSERT_EQ(focused.size(), 1U);
    // With the grid focused, its current cell carries the focused state and the grid itself
    // doesn't; otherwise the count above would be two.
    EXPECT_EQ(focused.front()->role(), QAccessible::Cell);
    EXPECT_EQ(focused.front()->tableCellInterface()->table()->object(), grid);
    // Compares pointers, so the grid has to hand out the same interface for the same cell on
    // repeated requests.
    EXPECT_EQ(accessibleOf(grid)->focusChild(), focused.front());

    showTable(false);
    // The focus may leave the hidden grid a little later, and the checks below are about the state
    // after that.
    ASSERT_TRUE(test::waitUntil([&] { return !grid->hasFocus(); }));
    EXPECT_EQ(focusedObjects().size(), 1U);
    // The cells can still be reached through the grid's own interface while it is hidden, so each
    // has to report itself invisible and give up the focused state.
    for (int i = 0; i < accessibleOf(grid)->childCount(); ++i) {
        const QAccessible::State state = accessibleOf(grid)->child(i)->state();
        EXPECT_TRUE(state.invisible) << i;
        EXPECT_FALSE(state.focused) << i;
    }
}

TEST_F(AccessibleStateTest, TheDrawingsDescriptionIsTheFigureAndFollowsIt) {
    PaintBox* box = window.paintBox();
    // Fetched once and used before and after the click, so the description must be built from the
    // figure at the time of asking.
    QAccessibleInterface* drawing = accessibleOf(box);
    EXPECT_TRUE(
        drawing->text(QAccessible::Description).startsWith(QStringLiteral("Keine Punkte.")));
    EXPECT_TRUE(
        drawing->text(QAccessible::Description).contains(QStringLiteral("Linke Maustaste")));

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
    const QString described = drawing->text(QAccessible::Description);
    // Compares the beginning, as the point's coordinates follow. The next check ties the same
    // beginning to the engine's own wording.
    EXPECT_TRUE(described.startsWith(QStringLiteral("1 Punkt: A x "))) << described.toStdString();
    EXPECT_TRUE(described.startsWith(QString::fromStdString(window.engine().figureDescription())));

    // The same words are the drawing's text, read-only and clamped to its length.
    QAccessibleTextInterface* text = drawing->textInterface();
    ASSERT_NE(text, nullptr);
    const QString figure = QString::fromStdString(window.engine().figureDescription());
    // The text holds the figure alone. The description goes on with the mouse hints, which is why
    // it was compared by its beginning and this by equality.
    EXPECT_EQ(text->characterCount(), figure.size());
    EXPECT_EQ(text->text(0, -1), figure);
    // The end offset is exclusive: 0 to 7 gives the seven characters of "1 Punkt".
    EXPECT_EQ(text->text(0, 7), QStringLiteral("1 Punkt"));
    // A start behind the end gives an empty text; the two offsets are not swapped.
    EXPECT_EQ(text->text(5, 2), QString());
    // -3 is raised to 0 and 1048576 lowered to the length, which leaves the whole text.
    EXPECT_EQ(text->text(-3, 1 << 20), figure);
}

TEST_F(AccessibleStateTest, TheSlidersAreLabelledByTheirCaptionAndValue) {
    // Object names: a slider, the label with its caption and the label with its current value.
    struct Row {
        const char* slider;
        const char* caption;
        const char* value;
    };
    for (const Row& row : {Row{"TB1", "L2", "L7"}, Row{"TB2", "L3", "L8"}}) {
        QWidget* slider = window.control(row.slider);
        std::vector<QObject*> labels;
        for (const auto& [label, relation] : accessibleOf(slider)->relations(QAccessible::Label)) {
            labels.push_back(label->object());
        }
        // The order counts too: the caption comes before the value.
        EXPECT_EQ(labels,
                  (std::vector<QObject*>{window.control(row.caption), window.control(row.value)}))
            << row.slider;
        for (const char* name : {row.caption, row.value}) {
            const auto related =
                accessibleOf(window.control(name))->relations(QAccessible::Labelled);
            // The relation must hold in the other direction as well: each label names exactly one
            // control, its slider.
            ASSERT_EQ(related.size(), 1) << name;
            EXPECT_EQ(related.front().first->object(), slider) << name;
        }
    }
}

}  // namespace
}  // namespace vs
