// The translation sliders with their spin buttons, the speed buttons of the title strip and
// the check boxes of the control column.
#include <QCheckBox>
#include <QLabel>

#include "core/interaction/sliderlabel.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

// Stores a slider's position in its shift; true when the shift changed and the value label
// and the frame must follow.
bool takePosition(const TrackBar* bar, std::int32_t& shift, QLabel* valueLabel) {
    const std::int32_t old = shift;
    shift = bar->Position();
    if (shift == old) {
        return false;
    }
    valueLabel->setText(QString::fromStdString(sliderLabel(shift)));
    valueLabel->adjustSize();
    return true;
}

// One click of a spin button: one position up on its upper half, one down on its lower half.
void nudge(const SpinButton* spin, TrackBar* bar) {
    switch (spin->pressedHalf()) {
        case SpinButton::Half::Top:
            bar->setPosition(bar->Position() + 1);
            break;
        case SpinButton::Half::Bottom:
            bar->setPosition(bar->Position() - 1);
            break;
        case SpinButton::Half::None:
            break;
    }
}

}  // namespace

void TFInter::TB1C() {
    if (!m_scene.Updating && takePosition(TB1, m_scene.HShift, L7)) {
        Darstellung();
    }
}

void TFInter::TB2C() {
    if (!m_scene.Updating && takePosition(TB2, m_scene.VShift, L8)) {
        Darstellung();
    }
}

void TFInter::S13C() {
    nudge(s13, TB1);
}

void TFInter::S15C() {
    nudge(s15, TB2);
}

void TFInter::S4C() {
    m_scene.ShowGrid = !m_scene.ShowGrid;
    if (m_scene.ShowGrid) {
        m_scene.ShowMmPaper = false;
    }
    Darstellung();
}

void TFInter::miC() {
    m_scene.ShowMmPaper = !m_scene.ShowMmPaper;
    if (m_scene.ShowMmPaper) {
        m_scene.ShowGrid = false;
    }
    Darstellung();
}

void TFInter::ksclick() {
    m_scene.ShowAxes = !m_scene.ShowAxes;
    Darstellung();
}

void TFInter::CB1Click() {
    Darstellung();
}

// Shows or hides the table below the drawing. The paint box changes its height and repaints;
// the drawing panel keeps its size, so the scene is not reset.
void TFInter::CB7Click() {
    P18->setVisible(CB7->isChecked());
}

// Controls of other lessons: the window keeps them hidden in this lesson. Their sliders show
// their position as a plain number, their spin buttons step them, and the rest redraws.
void TFInter::TB3C() {
    L10->setText(QString::number(TB3->Position()));
}
void TFInter::TB4C() {
    L12->setText(QString::number(TB4->Position()));
}
void TFInter::TB6C() {
    L15->setText(QString::number(TB6->Position()));
}
void TFInter::TB7C() {
    L18->setText(QString::number(TB7->Position()));
}
void TFInter::TB8C() {
    tb8y->setText(QString::number(TB8->Position()) + QStringLiteral("°"));
}
void TFInter::S17C() {
    nudge(Rx3, TB3);
}
void TFInter::S22C() {
    nudge(Rx4, TB4);
}
void TFInter::S24C() {
    nudge(Rx5, TB6);
}
void TFInter::S26C() {
    nudge(Rx6, TB7);
}
void TFInter::Rx8BC() {
    nudge(Rx8, TB8);
}
void TFInter::B1C() {
    Darstellung();
}
void TFInter::E1Change() {
    Darstellung();
}
void TFInter::r1Click() {
    Darstellung();
}

}  // namespace vs
