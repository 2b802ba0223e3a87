// The pupil at the coordinate table: presses on cells, typing, moving the current cell,
// finishing or abandoning an edit.
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <array>
#include <string_view>

#include "shell/app/tfinter.h"
#include "shell/widgets/stringgrid.h"
#include "soakdriver.h"
#include "support/lessoncontrols.h"

namespace vs::soak {
namespace {

// What a pupil types into a coordinate cell: numbers with either decimal separator, exponents,
// signs, blanks alone, nothing at all, and slips: letters, umlauts, a second separator, a
// number too long or an exponent too large for any coordinate.
constexpr std::array<std::u16string_view, 30> Words{u"1",
                                                    u"-2",
                                                    u"0,5",
                                                    u"1.25",
                                                    u"-3,02",
                                                    u"7",
                                                    u"0",
                                                    u"8,5",
                                                    u"3e1",
                                                    u"-1E-1",
                                                    u" ",
                                                    u"   ",
                                                    u"",
                                                    u" 2",
                                                    u"4 ",
                                                    u"+6",
                                                    u"1,2,3",
                                                    u"5.",
                                                    u",5",
                                                    u"abc",
                                                    u"x1",
                                                    u"äöü€",
                                                    u"$1A",
                                                    u"--5",
                                                    u"99999",
                                                    u"-1e9",
                                                    u"1e308",
                                                    u"-1e400",
                                                    u"123456789012345678901234567890",
                                                    u"0,00001"};

// Single keys typed into an open editor between words.
constexpr std::array<std::u16string_view, 8> Keys{u"0", u"9", u",", u".", u"-", u"e", u" ", u"ß"};

}  // namespace

bool SoakDriver::tableHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == test::tablePart<StringGrid>(m_window, "SG1") ||
                                test::tablePart<StringGrid>(m_window, "SG1")->isAncestorOf(focus));
}

// The grid or its open editor.
QWidget* SoakDriver::keyTarget() const {
    return tableHasFocus() ? QApplication::focusWidget() : nullptr;
}

void SoakDriver::tableEvent() {
    if (!m_model.cb7) {
        clickCheckBox(m_window.control<QCheckBox>("CB7"), m_model.cb7, "CB7");
        return;
    }
    const int kind = pick(0, 99);
    if (!tableHasFocus()) {
        // The pupil clicks into the table first, and often types right away.
        pressOnCell();
        if (kind < 50 && tableHasFocus()) {
            typeIntoTable();
        }
    } else if (kind < 40) {
        typeIntoTable();
    } else if (kind < 65) {
        moveCurrentCell();
    } else if (kind < 85) {
        pressOnCell();
    } else {
        endEdit();
    }
}

// A data cell most of the time; else anywhere on the grid, the header row and the empty area
// beside the cells included.
// The x or y cell of a point most of the time; else any cell, or anywhere on the grid: the
// header row and the empty area beside the cells included.
void SoakDriver::pressOnCell() {
    StringGrid& grid = *test::tablePart<StringGrid>(m_window, "SG1");
    QWidget* viewport = grid.viewport();
    QPoint target(pick(0, viewport->width() - 1), pick(0, viewport->height() - 1));
    if (chance(80)) {
        int column = pick(0, grid.ColCount() - 1);
        int row = pick(1, grid.RowCount() - 1);
        if (chance(75)) {
            const auto [xColumn, xRow] = StoreModel::xCellOf(pick(1, MaxPoints));
            column = xColumn + pick(0, 1);
            row = xRow;
        }
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        if (viewport->rect().contains(cell.center())) {
            target = cell.center();
        }
    }
    note("press on the table",
         "at (" + std::to_string(target.x()) + ", " + std::to_string(target.y()) + ")");
    clickAt(viewport, target);
}

void SoakDriver::typeKey(QChar ch) {
    QWidget* target = keyTarget();
    if (target == nullptr) {
        return;
    }
    if (ch.unicode() < 0x80) {
        QTest::keyClick(target, static_cast<char>(ch.unicode()));
    } else {
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(ch.toUpper().unicode()),
                            QString(ch), Qt::NoModifier);
    }
}

// A whole new text for the current cell most of the time (the editor's text selected and
// replaced), or a few keys into the open editor.
void SoakDriver::typeIntoTable() {
    if (chance(25) && test::tablePart<StringGrid>(m_window, "SG1")->editedCell().x() >= 0) {
        std::string typed;
        for (int i = pick(1, 3); i > 0; --i) {
            const int kind = pick(0, 9);
            if (kind == 0) {
                typed += "<backspace>";
                QTest::keyClick(keyTarget(), Qt::Key_Backspace);
            } else if (kind == 1) {
                typed += "<left>";
                QTest::keyClick(keyTarget(), Qt::Key_Left);
            } else {
                const QString key =
                    QStringView(
                        Keys[static_cast<std::size_t>(pick(0, static_cast<int>(Keys.size()) - 1))])
                        .toString();
                typed += key.toStdString();
                typeKey(key.front());
            }
        }
        note("type into the open editor", "\"" + typed + "\"");
        return;
    }
    const QString word =
        QStringView(Words[static_cast<std::size_t>(pick(0, static_cast<int>(Words.size()) - 1))])
            .toString();
    note("type a new text", "\"" + word.toStdString() + "\"");
    if (test::tablePart<StringGrid>(m_window, "SG1")->editedCell().x() < 0) {
        QTest::keyClick(keyTarget(), Qt::Key_F2);  // opens the current cell's editor
    }
    if (test::tablePart<StringGrid>(m_window, "SG1")->editedCell().x() < 0) {
        return;  // the current cell takes no typing (none, or the header row)
    }
    QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(), Qt::Key_Backspace);
    for (const QChar ch : word) {
        typeKey(ch);
    }
}

void SoakDriver::moveCurrentCell() {
    static constexpr std::array keys{Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left, Qt::Key_Right,
                                     Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Home, Qt::Key_End,
                                     Qt::Key_PageUp, Qt::Key_PageDown};
    const Qt::Key key = keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))];
    note("key " + QKeySequence(key).toString().toStdString() + " in the table");
    QTest::keyClick(keyTarget(), key);
}

void SoakDriver::endEdit() {
    static constexpr std::array keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_F2};
    const Qt::Key key = keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))];
    note("key " + QKeySequence(key).toString().toStdString() + " in the table");
    QTest::keyClick(keyTarget(), key);
}

}  // namespace vs::soak
