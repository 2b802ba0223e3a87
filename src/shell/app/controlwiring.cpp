// Wires each control's widget to the lesson engine as it is built: its events become the
// engine's calls, named as the lesson names the control.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/controls/controlinventory.h"
#include "core/frontend/windowparts.h"
#include "shell/access/accessibility.h"
#include "shell/app/tfinter.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/keypressof.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

MouseButton buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        // The remaining buttons, such as the back and forward buttons of a mouse, share one value.
        default:
            return MouseButton::Other;
    }
}

}  // namespace

// Runs once a widget has its state, so setting that state for the first time raises no engine
// call: the signals are connected only here.
void TFInter::controlBuilt(int index, QWidget* widget) {
    const std::string_view name = m_engine.controls().design(index).name;
    wire(name, widget);
    setUpControlAccess(widget, name);
    // The chain is only marked as outdated, so building many controls in a row costs one pass of
    // chainTabOrder() and not one for each.
    m_tabOrderDirty = true;
    if (auto* box = qobject_cast<PaintBox*>(widget)) {
        wirePaintBox(box);
    } else if (auto* grid = qobject_cast<StringGrid*>(widget)) {
        m_table = std::make_unique<TableView>(*grid, m_engine);
        // The grid's click is connected here and not in wire(), where no branch takes a
        // StringGrid.
        connect(grid, &StringGrid::clicked, this, [this] { act([this] { m_engine.B3Click(); }); });
    } else if (index == windowParts().drawingPanel) {
        // The drawing panel's events pass through this window's event filter first.
        widget->installEventFilter(this);
    }
}

// While the window sets a widget from the engine, the widget's signals are only echoes of
// what the engine already knows.
void TFInter::wire(std::string_view name, QWidget* widget) {
    // Wraps a call so that the flag is read when the signal arrives, not when it is connected. The
    // calls keep the name as a view, so the characters behind it, which belong to the control's
    // design, must live as long as the connection.
    const auto on = [this](auto&& call) {
        return [this, call] {
            if (!m_applying) {
                act(call);
            }
        };
    };
    // The order of the casts matters: QCheckBox and QRadioButton are QAbstractButtons too, and
    // below the general button branch they would report a plain click without their check state.
    if (auto* bar = qobject_cast<TrackBar*>(widget)) {
        connect(bar, &TrackBar::changed, this,
                on([this, name, bar] { m_engine.trackBarScrolled(name, bar->value()); }));
    } else if (auto* spin = qobject_cast<SpinButton*>(widget)) {
        connect(spin, &SpinButton::topClick, this,
                on([this, name] { m_engine.spinButtonClicked(name, SpinHalf::Top); }));
        connect(spin, &SpinButton::bottomClick, this,
                on([this, name] { m_engine.spinButtonClicked(name, SpinHalf::Bottom); }));
    } else if (auto* edit = qobject_cast<SpinEdit*>(widget)) {
        connect(edit, &SpinEdit::changed, this,
                on([this, name, edit] { m_engine.spinEditChanged(name, edit->value()); }));
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::toggled, this,
                on([this, name, check] { m_engine.checkBoxClicked(name, check->isChecked()); }));
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        connect(radio, &QRadioButton::toggled, this, on([this, name, radio] {
                    // A change of choice raises toggled twice, once for the button going off and
                    // once for the one going on. Only the latter is passed on, so moving from one
                    // radio button to another makes one engine call.
                    if (radio->isChecked()) {
                        m_engine.checkBoxClicked(name, true);
                    }
                }));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this,
                on([this, name] { m_engine.buttonClicked(name); }));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        connect(line, &QLineEdit::textChanged, this,
                on([this, name, line] { m_engine.editChanged(name, line->text().toStdString()); }));
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::currentIndexChanged, this,
                on([this, name, list] { m_engine.itemChosen(name, list->currentIndex()); }));
    }
}

void TFInter::wirePaintBox(PaintBox* box) {
    // The box gets a pointer to the window's own bitmap, so that bitmap must stay in place while
    // the box can paint.
    box->setFrame(&m_frameBitmap);
    box->setDescriber([this] { return QString::fromStdString(m_engine.figureDescription()); });
    // The signal comes before the box paints, which lets paintBoxPaint run first.
    connect(box, &PaintBox::aboutToPaint, this, &TFInter::paintBoxPaint);
    // The mouse handlers go to act() without the test for m_applying, since they answer the
    // pointer and not a value written by the window.
    connect(box, &PaintBox::mouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        act([this, button, x, y] { m_engine.PB1MD(buttonOf(button), x, y); });
    });
    connect(box, &PaintBox::mouseMoved, this,
            [this](int x, int y) { act([this, x, y] { m_engine.PB1MM(x, y); }); });
    connect(box, &PaintBox::mouseUp, this, [this](Qt::MouseButton button, int x, int y) {
        act([this, button, x, y] { m_engine.PB1MU(buttonOf(button), x, y); });
    });
    // In practice the keys place and move the answer's points (the core's paperKey).
    box->setKeyHandler([this](const QKeyEvent& event) {
        const PracticeKeyStep step = paperKey(keyPressOf(event), m_engine.isPractising());
        // Returning false tells the box that the key was not used here; true claims it.
        if (step.action == PracticeKeyAction::Pass) {
            return false;
        }
        act([this, step] { m_engine.takePracticeKey(step); });
        return true;
    });
}

// The Tab key visits the built controls in the lesson's order.
void TFInter::chainTabOrder() {
    if (!m_tabOrderDirty) {
        return;
    }
    // The mark is cleared first; a control built later sets it again, and the next call links the
    // chain anew.
    m_tabOrderDirty = false;
    QWidget* previous = nullptr;
    for (const std::string_view name : tabOrder()) {
        // Controls without a widget are left out and their neighbours joined: with A, B and C in
        // the lesson's order and B not built, A is linked to C. Once B exists, the links become A
        // to B and B to C.
        if (QWidget* next = control(name)) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, next);
            }
            previous = next;
        }
    }
}

}  // namespace vs
