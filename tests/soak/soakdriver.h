#pragma once

#include <QPoint>
#include <QSignalSpy>
#include <QSize>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "storemodel.h"
#include "tablewatch.h"

class QCheckBox;
class QWidget;

namespace vs {
class TFInter;
}

namespace vs::soak {

// Drives the shown lesson window with a seeded random sequence of the pupil's events, delivered
// through the window system as a real mouse and keyboard deliver them: presses, clicks, double
// clicks and drags on the paper (also out of it, with other buttons pressed on the way),
// slider clicks, drags and keys, spin-button clicks, the speed buttons, the check boxes, the
// animation's start, stop, pace and ticks, typing into the table and moving its current cell,
// maximize and restore. The reference model follows every event; check() compares.
class SoakDriver {
public:
    SoakDriver(TFInter& window, std::uint64_t seed);
    ~SoakDriver();
    SoakDriver(const SoakDriver&) = delete;
    SoakDriver& operator=(const SoakDriver&) = delete;

    // One event and everything it causes.
    void step();
    // The differences between the window and the model now; empty when there are none.
    std::vector<std::string> check();
    // Buttons released and the window back at its designed size, for a last look.
    void restoreDesignedSize();
    // The last events, oldest first, for a failure report.
    std::string recentEvents() const;

    const StoreModel& model() const { return m_model; }
    // What the window's paper has of the events, sent one at a time, the model following, as the
    // random sequence sends them; for short scripted sequences.
    void pressOnPaper(Qt::MouseButton button, QPoint onPaper);
    void releaseOnPaper(Qt::MouseButton button, QPoint onPaper);
    void moveOnPaper(QPoint onPaper);

    // What the run did: the events by kind and what they did to the store.
    std::string report() const;

private:
    int pick(int low, int high);  // uniform in low..high
    bool chance(int percent);
    // An event of a kind ("press left", "key Tab in the table") with its details; a remark on
    // the last event starts with "  " and counts as none.
    void note(const std::string& kind, const std::string& details = {});

    void paperEvent();
    void heldEvent();
    void reachOnPaper(QPoint onPaper);
    QPoint paperTarget();
    QPoint anywhere();
    void hover();

    void sliderEvent();
    void spinButtonEvent();
    void speedButtonEvent();
    void checkBoxEvent();
    void clickCheckBox(QCheckBox* box, bool& ticked, const char* name);
    void animationEvent();
    void ticks();
    void paceEvent();

    void tableEvent();
    void pressOnCell();
    void typeIntoTable();
    void typeKey(QChar ch);
    void moveCurrentCell();
    void endEdit();
    bool tableHasFocus() const;
    QWidget* keyTarget() const;

    void maximizeOrRestore();
    void afterPanelChange(QSize panelBefore);

    bool clickAt(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton);
    QPoint inWindow(const QWidget* widget, QPoint local) const;
    void settle();
    void replayReadBacks(int clicks);

    TFInter& m_window;
    std::mt19937_64 m_random;
    StoreModel m_model;
    TableWatch m_table;
    std::unique_ptr<QSignalSpy> m_tableClicks;
    QSize m_designedPanel;
    Qt::MouseButtons m_held;  // buttons pressed on the paper and not released yet
    QPoint m_mouse;           // last mouse position, in the paper's pixels
    QPoint m_lastGlobal;      // ... and on the screen
    bool m_hovered = false;   // the last event moved the mouse over the paper, no button held
    bool m_panelChangeAllowed = false;
    bool m_unexpectedPanelChange = false;
    std::deque<std::string> m_recent;
    std::map<std::string, long> m_kinds;  // events by kind
};

}  // namespace vs::soak
