// The window as the lesson interpreter sees it: controls addressed by their names.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/app/intervaltimer.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// Searches the whole tree of children at each call, so a widget is found by its object name
// however deeply its panel is nested. An empty name is turned away first, because findChild takes
// a null string to mean any child.
QWidget* TFInter::control(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    return findChild<QWidget*>(text(name));
}

// Gives null both for an unknown name and for a control of another class, so the slider setters
// below pass over such names without effect.
TrackBar* TFInter::slider(std::string_view name) const {
    return qobject_cast<TrackBar*>(control(name));
}

// Puts back the captions that D1 and D2 were built with.
void TFInter::stopAnimationControls() {
    D1->setText(QStringLiteral("Darstellung"));
    Timer1->setInterval(0);
    D2->setText(QStringLiteral("Simulation"));
}

BoxSize TFInter::paintBoxSize() const {
    return {PaintBox1->width(), PaintBox1->height()};
}

void TFInter::setCaption(std::string_view name, std::string_view caption) {
    QWidget* widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text(caption));
        // Only labels made by label() in the layout carry this property; one placed with a fixed
        // rectangle, such as L6, keeps its size whatever its text.
        if (label->property("autoSize").toBool()) {
            label->adjustSize();
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text(caption));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText emits textChanged when the text differs, so a caption set on E1 or E2 also runs
        // E1Change.
        edit->setText(text(caption));
    } else if (auto* panel = qobject_cast<Panel*>(widget)) {
        panel->setCaption(text(caption));
    }
}

void TFInter::setVisible(std::string_view name, bool visible) {
    if (QWidget* widget = control(name)) {
        widget->setVisible(visible);
    }
}

void TFInter::setHeight(std::string_view name, int height) {
    if (QWidget* widget = control(name)) {
        // A fixed height pins minimum and maximum together, so the layout around a group moves its
        // neighbours to match. The bounds keep the value in the range Qt accepts: -5 becomes 0.
        widget->setFixedHeight(qBound(0, height, QWIDGETSIZE_MAX));
    }
}

void TFInter::setLeftAndWidth(std::string_view name, int left, int width) {
    if (QWidget* widget = control(name)) {
        widget->setGeometry(left, widget->y(), qMax(0, width), widget->height());
    }
}

void TFInter::setChecked(std::string_view name, bool checked) {
    // A changed state runs the click handler through the button's toggled signal.
    if (auto* button = qobject_cast<QAbstractButton*>(control(name))) {
        // Setting the state the button already has emits nothing, so no handler runs then.
        button->setChecked(checked);
    }
}

void TFInter::setSliderMinimum(std::string_view name, int value) {
    if (TrackBar* bar = slider(name)) {
        bar->setMin(value);
    }
}

void TFInter::setSliderMaximum(std::string_view name, int value) {
    if (TrackBar* bar = slider(name)) {
        bar->setMax(value);
    }
}

void TFInter::setSliderFrequency(std::string_view name, int value) {
    if (TrackBar* bar = slider(name)) {
        bar->setFrequency(value);
    }
}

void TFInter::setSliderPosition(std::string_view name, int value) {
    if (TrackBar* bar = slider(name)) {
        bar->setPosition(value);
    }
}

void TFInter::setHelpContext(int context) {
    m_helpContext = context;
}

void TFInter::setTableRowCount(int rows) {
    SG1->setRowCount(rows);
}

void TFInter::setTableCell(int column, int row, std::string_view cell) {
    SG1->setCells(column, row, text(cell));
}

void TFInter::clearMemo() {
    M2->clear();
}

void TFInter::appendMemoLine(std::string_view line) {
    // Each call starts a new paragraph, except that the first line after clearMemo fills the empty
    // one.
    M2->appendPlainText(text(line));
}

void TFInter::redraw() {
    Darstellung();
}

}  // namespace vs
