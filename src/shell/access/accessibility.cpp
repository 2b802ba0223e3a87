#include "shell/access/accessibility.h"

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

#include "core/controls/sliderrows.h"
#include "core/frontend/docklayout.h"
#include "core/text/controltexts.h"
#include "shell/access/accessiblegrid.h"
#include "shell/access/accessiblepaintbox.h"
#include "shell/access/accessiblepanel.h"
#include "shell/access/accessiblespeedbutton.h"
#include "shell/access/accessiblespinbutton.h"
#include "shell/access/accessibletrackbar.h"
#include "shell/access/focusframe.h"
#include "shell/access/spinbuttonkeys.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/qttext.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

QAccessibleInterface* lessonAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* bar = qobject_cast<TrackBar*>(object)) {
        return new AccessibleTrackBar(bar);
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

// Check boxes that their group's edge cuts off cannot be seen, so Tab must not land on them;
// they take the focus again once the group is tall enough to show them.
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

    // Only the height counts (the wider boxes stick out on the right by a few pixels, which
    // hides nothing of their caption's start).
    void update() {
        const int groupHeight = m_group->height();
        for (QCheckBox* box : m_group->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = box->geometry();
            const bool cut =
                isCutOff({place.x(), place.y(), place.width(), place.height()}, groupHeight);
            box->setFocusPolicy(cut ? Qt::NoFocus : Qt::StrongFocus);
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

// The labels of a slider row, its caption and the value label beside it, name the row's track
// bar for a screen reader (labelled-by, label-for); the widgets are built one by one, so the
// pair is joined when the second of them is built.
QWidget* sibling(const QWidget* control, std::string_view name) {
    QWidget* parent = control->parentWidget();
    return parent != nullptr
               ? parent->findChild<QWidget*>(
                     QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                     Qt::FindDirectChildrenOnly)
               : nullptr;
}

void relateLabels(QWidget* control, std::string_view name) {
    for (const SliderRow& row : sliderRows()) {
        for (const std::string_view labelName : {row.captionLabel, row.valueLabel}) {
            QLabel* label = nullptr;
            QWidget* labelled = nullptr;
            if (labelName == name) {
                label = qobject_cast<QLabel*>(control);
                labelled = sibling(control, row.trackBar);
            } else if (row.trackBar == name) {
                label = qobject_cast<QLabel*>(sibling(control, labelName));
                labelled = control;
            }
            if (label != nullptr && labelled != nullptr) {
                label->setBuddy(labelled);
            }
        }
    }
}

// Keys and focus: how each kind of control takes the focus, and what helps it.
void setUpKeyboard(QWidget* control) {
    if (auto* drawing = qobject_cast<PaintBox*>(control)) {
        // The drawing takes the focus by click and by Tab (for Ctrl+C); it draws no focus
        // frame, so its picture stays exactly as drawn.
        drawing->setFocusPolicy(Qt::StrongFocus);
        new SilentFocus(drawing);
    } else if (auto* button = qobject_cast<SpeedButton*>(control)) {
        // Speed and spin buttons take the focus by Tab only, so a mouse click leaves it where
        // it was, and they show a focus frame only while they have it.
        button->setFocusPolicy(Qt::TabFocus);
    } else if (auto* spin = qobject_cast<SpinButton*>(control)) {
        spin->setFocusPolicy(Qt::TabFocus);
        new SpinButtonKeys(spin);
        new FocusFrame(spin);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        OutOfSightFocus::watch(box);
    } else if (auto* group = qobject_cast<Panel*>(control)) {
        new OutOfSightFocus(group);
    }
}

}  // namespace

void setUpControlAccess(QWidget* control, std::string_view name) {
    installAccessibleFactory();
    describe(control, name);
    relateLabels(control, name);
    setUpKeyboard(control);
}

}  // namespace vs
