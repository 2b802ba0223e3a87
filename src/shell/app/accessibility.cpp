#include "shell/app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include "core/scene/scene.h"
#include "shell/app/accessiblepanel.h"
#include "shell/app/accessiblespinbutton.h"
#include "shell/app/accessibletrackbar.h"
#include "shell/app/focusframe.h"
#include "shell/app/paintbox.h"
#include "shell/app/spinbuttonkeys.h"
#include "shell/app/tabexit.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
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
        return new QAccessibleWidget(box, QAccessible::Canvas);
    }
    if (auto* panel = qobject_cast<Panel*>(object)) {
        return new AccessiblePanel(panel);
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

void describe(QWidget* control, const QString& name, const QString& description = {}) {
    if (!name.isEmpty()) {
        control->setAccessibleName(name);
    }
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

// Check boxes that the group's lower edge cuts off cannot be seen, so Tab must not land on
// them; they take the focus again once the group is tall enough to show them.
class OutOfSightFocus : public QObject {
public:
    explicit OutOfSightFocus(Panel* group) : QObject(group), m_group(group) {
        group->installEventFilter(this);
        for (QCheckBox* box : group->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly)) {
            box->installEventFilter(this);
        }
        update();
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

void nameSliders(TFInter& w) {
    w.TB1->setProperty(PixelsPerUnitProperty, UnitPx);
    w.TB2->setProperty(PixelsPerUnitProperty, UnitPx);
    describe(w.TB1, QStringLiteral("Horizontale Verschiebung"),
             QStringLiteral("Verschiebt das Bild nach rechts (positiv) oder nach links "
                            "(negativ), von -8 bis 8 Einheiten. Pfeiltasten: 0,02 Einheiten, "
                            "Bild auf und Bild ab: 0,1 Einheiten."));
    describe(w.TB2, QStringLiteral("Vertikale Verschiebung"),
             QStringLiteral("Verschiebt das Bild nach oben (positiv) oder nach unten "
                            "(negativ), von -8 bis 8 Einheiten. Pfeiltasten: 0,02 Einheiten, "
                            "Bild auf und Bild ab: 0,1 Einheiten."));
    const QString nudge = QStringLiteral(
        "Pfeil nach oben: 0,02 Einheiten mehr, Pfeil nach unten: 0,02 Einheiten weniger.");
    describe(w.s13, QStringLiteral("Horizontale Verschiebung feiner einstellen"), nudge);
    describe(w.s15, QStringLiteral("Vertikale Verschiebung feiner einstellen"), nudge);
}

void nameAnimation(TFInter& w) {
    describe(w.Rx1, QStringLiteral("Verzögerung in Millisekunden"),
             QStringLiteral("Pause zwischen zwei Schritten der Animation, 1 bis 50 "
                            "Millisekunden. Pfeil nach oben und unten ändern den Wert."));
    describe(w.rx2, QStringLiteral("Schrittweite"),
             QStringLiteral("So viele Pixel springt der Regler bei jedem Schritt der "
                            "Animation, 0 bis 20; 50 Pixel sind eine Einheit."));
    // The button's name is its caption, "Simulation" or "Stopp", so it follows the state.
    describe(w.D2, {},
             QStringLiteral("Startet die Animation, die einen Verschiebungsregler hin und her "
                            "bewegt, oder hält sie an."));
}

void nameSwitches(TFInter& w) {
    // Check boxes keep their captions as names; the description says what they do.
    describe(w.CB1, {},
             QStringLiteral("Senkrechte Verschiebung: Die Animation bewegt den Regler "
                            "Vertikal statt des Reglers Horizontal."));
    describe(w.CB2, {},
             QStringLiteral("Zeichnet einen Pfeil von jedem Punkt zu seinem Bildpunkt."));
    describe(w.CB7, {},
             QStringLiteral("Zeigt unter der Zeichnung die Tabelle mit den Koordinaten der "
                            "Punkte und Bildpunkte."));
    describe(w.S16, QStringLiteral("Millimeterpapier ein/aus"),
             QStringLiteral("Schaltet das Millimeterpapier ein oder aus; es ersetzt das "
                            "Gitter."));
    describe(w.S10, QStringLiteral("Gitter ein/aus"),
             QStringLiteral("Schaltet das Punktgitter mit einer Einheit Abstand ein oder aus; "
                            "es ersetzt das Millimeterpapier."));
    describe(w.S14, QStringLiteral("Koordinatenachsen ein/aus"),
             QStringLiteral("Schaltet die Koordinatenachsen ein oder aus."));
}

void nameDrawingAndTable(TFInter& w) {
    describe(w.PaintBox1, QStringLiteral("Zeichenfläche"),
             QStringLiteral("Linke Maustaste: Punkt setzen oder Punkt ziehen, rechte "
                            "Maustaste: Punkt löschen. Strg+C kopiert das Bild in die "
                            "Zwischenablage, Strg+S speichert es, Strg+P druckt es."));
    describe(w.SG1, QStringLiteral("Koordinatentabelle"),
             QStringLiteral("x und y der Punkte und Bildpunkte in Einheiten. In die gelben "
                            "Zellen können die Koordinaten der Punkte eingegeben werden. Tab "
                            "wechselt die Zelle, Strg+Tab verlässt die Tabelle."));
    describe(w.M2, QStringLiteral("Beschreibung"));
}

void setUpKeyboard(TFInter& w) {
    // The drawing takes the focus by click and by Tab (for Ctrl+C); it draws no focus frame,
    // so its picture stays exactly as drawn.
    w.PaintBox1->setFocusPolicy(Qt::StrongFocus);
    new SilentFocus(w.PaintBox1);
    // Speed and spin buttons take the focus by Tab only, so a mouse click leaves it where it
    // was, and they show a focus frame only while they have it.
    for (SpeedButton* button : {w.S16, w.S10, w.S14}) {
        button->setFocusPolicy(Qt::TabFocus);
    }
    for (SpinButton* spin : {w.s13, w.s15, w.Rx3, w.Rx4, w.Rx5, w.Rx6, w.Rx8}) {
        spin->setFocusPolicy(Qt::TabFocus);
        new SpinButtonKeys(spin);
        new FocusFrame(spin);
    }
    new TabExit(w.SG1);
    new OutOfSightFocus(w.P19);

    const QList<QWidget*> order = tabOrder(w);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    // The chain is a ring that Qt enters at the first control created (a title-strip button);
    // the pupil starts at the horizontal slider, as without the keyboard set-up.
    w.TB1->setFocus(Qt::OtherFocusReason);
}

}  // namespace

QList<QWidget*> tabOrder(const TFInter& w) {
    // The control column from top to bottom (the groups of other lessons included, where
    // they would stand), then the drawing with the table below it, then the title strip.
    return {w.TB1, w.s13, w.TB2, w.s15, w.TB3,       w.Rx3, w.TB4, w.Rx4, w.TB6, w.Rx5, w.TB7,
            w.Rx6, w.TB8, w.Rx8, w.E1,  w.E2,        w.E3,  w.E4,  w.D1,  w.Rx1, w.rx2, w.D2,
            w.r1,  w.R2,  w.R3,  w.R4,  w.R5,        w.R6,  w.r7,  w.CB1, w.CB2, w.CB3, w.CB4,
            w.CB5, w.CB6, w.CB7, w.LB2, w.PaintBox1, w.SG1, w.D3,  w.S16, w.S10, w.S14};
}

void setUpAccessibility(TFInter& window) {
    installAccessibleFactory();
    nameSliders(window);
    nameAnimation(window);
    nameSwitches(window);
    nameDrawingAndTable(window);
    setUpKeyboard(window);
}

}  // namespace vs
