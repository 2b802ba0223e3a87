#include "shell/app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <array>
#include <string_view>

#include "core/scene/scene.h"
#include "core/text/controltexts.h"
#include "shell/app/accessiblegrid.h"
#include "shell/app/accessiblepaintbox.h"
#include "shell/app/accessiblepanel.h"
#include "shell/app/accessiblespeedbutton.h"
#include "shell/app/accessiblespinbutton.h"
#include "shell/app/accessibletrackbar.h"
#include "shell/app/focusframe.h"
#include "shell/app/paintbox.h"
#include "shell/app/spinbuttonkeys.h"
#include "shell/app/tabexit.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/qttext.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

// A slider carrying this property is read out in units: its position divided by the value.
constexpr char PixelsPerUnitProperty[] = "accessiblePixelsPerUnit";

QAccessibleInterface* lessonAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* bar = qobject_cast<TrackBar*>(object)) {
        const QVariant perUnit = bar->property(PixelsPerUnitProperty);
        return perUnit.isValid() ? new AccessibleTrackBar(bar, perUnit.toInt()) : nullptr;
    }
    if (auto* spin = qobject_cast<SpinButton*>(object)) {
        return new AccessibleSpinButton(spin);
    }
    if (auto* box = qobject_cast<PaintBox*>(object)) {
        return new AccessiblePaintBox(box);
    }
    if (auto* panel = qobject_cast<Panel*>(object)) {
        return new AccessiblePanel(panel);
    }
    if (auto* button = qobject_cast<SpeedButton*>(object)) {
        return new AccessibleSpeedButton(button);
    }
    if (auto* grid = qobject_cast<StringGrid*>(object)) {
        return new AccessibleGrid(grid);
    }
    // The lesson window is a frame with a title, not a plain client area.
    if (object != nullptr && object->inherits("vs::TFInter")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(lessonAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// Check boxes that the group's lower edge cuts off cannot be seen, so Tab must not land on
// them; they take the focus again once the group is tall enough to show them.
class OutOfSightFocus : public QObject {
public:
    explicit OutOfSightFocus(Panel* group) : QObject(group), m_group(group) {
        group->installEventFilter(this);
        group->setProperty(Property, QVariant::fromValue<QObject*>(this));
        update();
    }

    // The group's check boxes are built after it.
    static void watch(QCheckBox* box) {
        QWidget* group = box->parentWidget();
        if (auto* self = static_cast<OutOfSightFocus*>(
                group != nullptr ? group->property(Property).value<QObject*>() : nullptr)) {
            box->installEventFilter(self);
            self->update();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) {
            update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr char Property[] = "outOfSightFocus";

    // A box counts as seen when the group shows its whole height (the wider boxes stick out
    // on the right by a few pixels, which hides nothing of their caption's start).
    void update() {
        const int groupHeight = m_group->height();
        for (QCheckBox* box : m_group->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
            const bool seen = box->y() >= 0 && box->y() + box->height() <= groupHeight;
            box->setFocusPolicy(seen ? Qt::StrongFocus : Qt::NoFocus);
        }
    }

    Panel* m_group;
};

// Qt repaints a widget when it gains or loses the focus. For the drawing a repaint that no
// handler asked for draws a new frame, which the lesson must not do on a mere click; the
// drawing shows no focus anyway, so its focus changes are kept from it.
class SilentFocus : public QObject {
public:
    explicit SilentFocus(QWidget* control) : QObject(control), m_control(control) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_control;
};

// The words a screen reader says for the controls a pupil works with, from the catalogue; a
// check box or a button keeps its caption as its name.
void describe(QWidget* control, std::string_view name) {
    const ControlTexts texts = controlTexts(name);
    if (!texts.name.empty()) {
        control->setAccessibleName(qtText(texts.name));
    }
    if (!texts.description.empty()) {
        control->setAccessibleDescription(qtText(texts.description));
    }
}

// The labels over a translation slider, its caption and the value label beside it, name
// the slider for a screen reader (labelled-by, label-for); the widgets are built one by one,
// so the pair is joined when the second of them is built.
struct LabelledControl {
    std::string_view label;
    std::string_view control;
};

constexpr std::array LabelledControls{
    LabelledControl{"L2", "TB1"},
    LabelledControl{"L7", "TB1"},
    LabelledControl{"L3", "TB2"},
    LabelledControl{"L8", "TB2"},
};

QWidget* sibling(const QWidget* control, std::string_view name) {
    QWidget* parent = control->parentWidget();
    return parent != nullptr
               ? parent->findChild<QWidget*>(
                     QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                     Qt::FindDirectChildrenOnly)
               : nullptr;
}

void relateLabels(QWidget* control, std::string_view name) {
    for (const LabelledControl& pair : LabelledControls) {
        QLabel* label = nullptr;
        QWidget* labelled = nullptr;
        if (pair.label == name) {
            label = qobject_cast<QLabel*>(control);
            labelled = sibling(control, pair.control);
        } else if (pair.control == name) {
            label = qobject_cast<QLabel*>(sibling(control, pair.label));
            labelled = control;
        }
        if (label != nullptr && labelled != nullptr) {
            label->setBuddy(labelled);
        }
    }
}

// Keys and focus: how each kind of control takes the focus, and what helps it.
void setUpKeyboard(QWidget* control, std::string_view name) {
    if (auto* box = qobject_cast<PaintBox*>(control)) {
        // The drawing takes the focus by click and by Tab (for Ctrl+C); it draws no focus
        // frame, so its picture stays exactly as drawn.
        box->setFocusPolicy(Qt::StrongFocus);
        new SilentFocus(box);
    } else if (auto* button = qobject_cast<SpeedButton*>(control)) {
        // Speed and spin buttons take the focus by Tab only, so a mouse click leaves it where
        // it was, and they show a focus frame only while they have it.
        button->setFocusPolicy(Qt::TabFocus);
    } else if (auto* spin = qobject_cast<SpinButton*>(control)) {
        spin->setFocusPolicy(Qt::TabFocus);
        new SpinButtonKeys(spin);
        new FocusFrame(spin);
    } else if (auto* grid = qobject_cast<StringGrid*>(control)) {
        new TabExit(grid);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        OutOfSightFocus::watch(box);
    } else if (auto* group = qobject_cast<Panel*>(control); group && name == "P19") {
        new OutOfSightFocus(group);
    }
}

}  // namespace

void setUpControlAccess(QWidget* control, std::string_view name) {
    installAccessibleFactory();
    if (name == "TB1" || name == "TB2") {
        control->setProperty(PixelsPerUnitProperty, UnitPx);
    }
    describe(control, name);
    relateLabels(control, name);
    setUpKeyboard(control, name);
}

}  // namespace vs
