// The animation: "Simulation" moves one translation slider back and forth.
#include <QCheckBox>
#include <QPushButton>

#include "core/interaction/animation.h"
#include "shell/app/intervaltimer.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"

namespace vs {

// Interval 0 marks the stopped state, which Rx1C() tests; starting takes the speed from Rx1
// afresh.
void TFInter::S2C() {
    m_scene.Running = !m_scene.Running;
    if (m_scene.Running) {
        Timer1->setInterval(Rx1->Value());
        D2->setText(QStringLiteral("Stopp"));
    } else {
        Timer1->setInterval(0);
        D2->setText(QStringLiteral("Simulation"));
    }
}

// The slider is chosen anew at each tick, so switching CB1 during a run continues with the other
// one from its own position.
void TFInter::Timer1Timer() {
    TrackBar* bar = CB1->isChecked() ? TB2 : TB1;
    const SliderRange range{bar->Position(), bar->Min(), bar->Max()};
    bar->setPosition(AnimationStep(range, m_scene.StepWidth, m_scene.Direction));
}

// A speed changed while stopped must not set an interval; S2C() picks it up at the next start.
void TFInter::Rx1C() {
    if (Timer1->Interval() != 0) {
        Timer1->setInterval(Rx1->Value());
    }
}

void TFInter::Rx2C() {
    m_scene.StepWidth = rx2->Value();
}

}  // namespace vs
