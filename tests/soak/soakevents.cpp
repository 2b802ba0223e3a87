// The pupil's events on the paper, the control column and the window.
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <array>

#include "shell/app/intervaltimer.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"
#include "soakdriver.h"
#include "soaktext.h"
#include "support/windowmouse.h"

namespace vs::soak {
namespace {

namespace windowmouse = test::windowmouse;

std::string at(QPoint p) {
    return joined("(", std::to_string(p.x()), ", ", std::to_string(p.y()), ")");
}

std::string keyName(int key) {
    return QKeySequence(key).toString().toStdString();
}

std::string buttonName(Qt::MouseButton button) {
    return button == Qt::RightButton ? "right" : button == Qt::MiddleButton ? "middle" : "left";
}

StoreModel::Button modelButton(Qt::MouseButton button) {
    return button == Qt::RightButton    ? StoreModel::Button::Right
           : button == Qt::MiddleButton ? StoreModel::Button::Middle
                                        : StoreModel::Button::Left;
}

QPoint indicatorOf(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

}  // namespace

// --- the paper ---

// Near a point (the origin handle included) more often than chance would bring it, so that
// points are grabbed, dragged and deleted; else anywhere on the visible paper.
QPoint SoakDriver::paperTarget() {
    const QRect paper = m_window.control<PaintBox>("PaintBox1")->rect();
    if (chance(60)) {
        const PixelPoint p = m_model.points[static_cast<std::size_t>(pick(0, m_model.count))];
        const int reach = chance(50) ? 3 : 6;  // on the point, or around its edge
        const QPoint near(p.x + m_model.xShift + pick(-reach, reach), p.y + pick(-reach, reach));
        if (paper.contains(near) &&
            m_window.childAt(inWindow(m_window.control<PaintBox>("PaintBox1"), near)) ==
                m_window.control<PaintBox>("PaintBox1")) {
            return near;
        }
    }
    return {pick(paper.left(), paper.right()), pick(paper.top(), paper.bottom())};
}

// Also far outside the paper and the window: where a drag may take the mouse.
QPoint SoakDriver::anywhere() {
    const QRect paper = m_window.control<PaintBox>("PaintBox1")->rect();
    if (chance(20)) {
        return {pick(-3000, 3000), pick(-3000, 3000)};
    }
    return {pick(-300, paper.right() + 300), pick(-300, paper.bottom() + 300)};
}

// A press or release where the mouse is not yet reaches the widgets after a move there, which
// the window system reports first; with a button held that move drags.
void SoakDriver::reachOnPaper(QPoint onPaper) {
    const QPoint global = m_window.control<PaintBox>("PaintBox1")->mapToGlobal(onPaper);
    if (global != m_lastGlobal) {
        m_model.move(onPaper.x(), onPaper.y());
    }
    m_lastGlobal = global;
    m_mouse = onPaper;
}

void SoakDriver::pressOnPaper(Qt::MouseButton button, QPoint onPaper) {
    note("press " + buttonName(button), "at " + at(onPaper));
    windowmouse::press(m_window.windowHandle(), button,
                       inWindow(m_window.control<PaintBox>("PaintBox1"), onPaper));
    reachOnPaper(onPaper);
    m_held |= button;
    m_model.press(modelButton(button), onPaper.x(), onPaper.y());
}

void SoakDriver::releaseOnPaper(Qt::MouseButton button, QPoint onPaper) {
    note("release " + buttonName(button), "at " + at(onPaper));
    windowmouse::release(m_window.windowHandle(), button,
                         inWindow(m_window.control<PaintBox>("PaintBox1"), onPaper));
    reachOnPaper(onPaper);
    m_held &= ~Qt::MouseButtons(button);
    m_model.release();
}

// The window system reports no move that leaves the mouse where it is.
void SoakDriver::moveOnPaper(QPoint onPaper) {
    note(m_held == Qt::NoButton ? "move" : "move with a button held", "to " + at(onPaper));
    windowmouse::move(m_window.windowHandle(),
                      inWindow(m_window.control<PaintBox>("PaintBox1"), onPaper));
    reachOnPaper(onPaper);
}

void SoakDriver::paperEvent() {
    const int kind = pick(0, 99);
    // With most of the eight points placed, the pupil deletes more often.
    const int b = pick(0, 19);
    const int left = m_model.count >= 6 ? 9 : 13;
    const Qt::MouseButton button = b < left ? Qt::LeftButton
                                   : b < 18 ? Qt::RightButton
                                            : Qt::MiddleButton;
    const QPoint target = paperTarget();
    if (kind < 45) {
        pressOnPaper(button, target);  // held: the next events move and release
    } else if (kind < 80) {
        pressOnPaper(button, target);
        releaseOnPaper(button, target);
    } else if (kind < 85) {
        note("double click", "at " + at(target));
        windowmouse::doubleClick(m_window.windowHandle(), Qt::LeftButton,
                                 inWindow(m_window.control<PaintBox>("PaintBox1"), target));
        reachOnPaper(target);
        for (int i = 0; i < 2; ++i) {
            m_model.press(StoreModel::Button::Left, target.x(), target.y());
            m_model.release();
        }
    } else {
        hover();
    }
}

// The cursor follows a move that reaches the paper: a hand over any point, else the arrow.
void SoakDriver::hover() {
    const QPoint target = paperTarget();
    if (m_window.childAt(inWindow(m_window.control<PaintBox>("PaintBox1"), target)) !=
        m_window.control<PaintBox>("PaintBox1")) {
        return;
    }
    const bool moves = m_window.control<PaintBox>("PaintBox1")->mapToGlobal(target) != m_lastGlobal;
    moveOnPaper(target);
    m_hovered = moves;
}

// While a button is held on the paper, the paper has the mouse: moves and further presses
// reach it wherever the mouse is.
void SoakDriver::heldEvent() {
    const int kind = pick(0, 999);
    if (kind < 3) {
        maximizeOrRestore();
    } else if (kind < 550) {
        moveOnPaper(paperTarget());
    } else if (kind < 770) {
        moveOnPaper(anywhere());
    } else if (kind < 930) {
        std::vector<Qt::MouseButton> held;
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (m_held & b) {
                held.push_back(b);
            }
        }
        const Qt::MouseButton button =
            held[static_cast<std::size_t>(pick(0, static_cast<int>(held.size()) - 1))];
        releaseOnPaper(button, chance(70) ? m_mouse : anywhere());
    } else if (kind < 970) {
        for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
            if (!(m_held & b)) {
                pressOnPaper(b, chance(50) ? paperTarget() : anywhere());
                break;
            }
        }
    } else {
        ticks();
    }
}

// --- sliders, spin buttons, speed buttons, check boxes ---

void SoakDriver::sliderEvent() {
    if (chance(50)) {
        spinButtonEvent();
        return;
    }
    const bool vertical = chance(50);
    TrackBar* bar =
        vertical ? m_window.control<TrackBar>("TB2") : m_window.control<TrackBar>("TB1");
    const std::string name = vertical ? "TB2" : "TB1";
    const int kind = pick(0, 2);
    const QPoint from(pick(0, bar->width() - 1), bar->height() / 2);
    if (kind == 0) {
        note("click " + name, "at " + at(from));
        clickAt(bar, from);
    } else if (kind == 1) {
        const QPoint to(pick(-200, bar->width() + 200), pick(-50, bar->height() + 50));
        note("drag " + name, "from " + at(from) + " to " + at(to));
        windowmouse::press(m_window.windowHandle(), Qt::LeftButton, inWindow(bar, from));
        windowmouse::move(m_window.windowHandle(), inWindow(bar, to));
        windowmouse::release(m_window.windowHandle(), Qt::LeftButton, inWindow(bar, to));
    } else {
        static constexpr std::array keys{Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                         Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Home, Qt::Key_End};
        const Qt::Key key =
            keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))];
        note("key on " + name, keyName(key));
        bar->setFocus();
        QTest::keyClick(bar, key);
    }
    // How a track bar answers its mouse and keys is the widget's own business; the handlers
    // must follow whatever position it takes.
    m_model.setSlider(vertical, bar->value());
}

void SoakDriver::spinButtonEvent() {
    const bool vertical = chance(50);
    SpinButton* spin =
        vertical ? m_window.control<SpinButton>("s15") : m_window.control<SpinButton>("s13");
    const bool up = chance(50);
    note(std::string("click the ") + (up ? "upper" : "lower") + " half of " +
         (vertical ? "s15" : "s13"));
    if (!clickAt(spin,
                 QPoint(spin->width() / 2, up ? spin->height() / 4 : spin->height() * 3 / 4))) {
        return;
    }
    const int position = vertical ? m_model.vShift : m_model.hShift;
    m_model.setSlider(vertical, position + (up ? 1 : -1));
}

void SoakDriver::speedButtonEvent() {
    const int which = pick(0, 2);
    SpeedButton* button = which == 0   ? m_window.control<SpeedButton>("S10")
                          : which == 1 ? m_window.control<SpeedButton>("S16")
                                       : m_window.control<SpeedButton>("S14");
    note(std::string("click ") + (which == 0 ? "S10" : which == 1 ? "S16" : "S14"));
    if (!clickAt(button, button->rect().center())) {
        return;
    }
    if (which == 0) {
        m_model.showGrid = !m_model.showGrid;
        m_model.showMmPaper = m_model.showMmPaper && !m_model.showGrid;
    } else if (which == 1) {
        m_model.showMmPaper = !m_model.showMmPaper;
        m_model.showGrid = m_model.showGrid && !m_model.showMmPaper;
    } else {
        m_model.showAxes = !m_model.showAxes;
    }
}

void SoakDriver::checkBoxEvent() {
    switch (pick(0, 2)) {
        case 0:
            clickCheckBox(m_window.control<QCheckBox>("CB1"), m_model.cb1, "CB1");
            break;
        case 1:
            clickCheckBox(m_window.control<QCheckBox>("CB2"), m_model.cb2, "CB2");
            break;
        default:
            clickCheckBox(m_window.control<QCheckBox>("CB7"), m_model.cb7, "CB7");
            break;
    }
}

void SoakDriver::clickCheckBox(QCheckBox* box, bool& ticked, const char* name) {
    note(std::string("click ") + name);
    if (clickAt(box, indicatorOf(box))) {
        ticked = !ticked;
    }
}

// --- the animation ---

void SoakDriver::animationEvent() {
    if (m_model.running && chance(85)) {
        ticks();
        return;
    }
    note("click D2");
    if (clickAt(m_window.control<QPushButton>("D2"),
                m_window.control<QPushButton>("D2")->rect().center())) {
        m_model.running = !m_model.running;
    }
}

// The timer's own clock is held back (see TickGate); its ticks come from here.
void SoakDriver::ticks() {
    if (!m_model.running) {
        return;
    }
    const int count = pick(1, 12);
    note("ticks", joined("x", std::to_string(count)));
    for (int i = 0; i < count; ++i) {
        m_window.Timer1Timer();
        m_model.tick();
    }
}

void SoakDriver::paceEvent() {
    SpinEdit* edit =
        chance(50) ? m_window.control<SpinEdit>("Rx1") : m_window.control<SpinEdit>("rx2");
    const Qt::Key key = chance(50) ? Qt::Key_Up : Qt::Key_Down;
    const int times = pick(1, 4);
    note(std::string(edit == m_window.control<SpinEdit>("Rx1") ? "Rx1" : "rx2") +
             (key == Qt::Key_Up ? " up" : " down"),
         joined("x", std::to_string(times)));
    edit->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(edit, key);
    }
    m_model.stepWidth = m_window.control<SpinEdit>("rx2")->value();
}

}  // namespace vs::soak
