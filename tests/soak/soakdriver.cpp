/*
 * Plays one random event per step() on the lesson window and keeps a reference model following it.
 * A step remembers the table and clears the click spy, sends the event, lets Qt finish its work,
 * then replays on the model the table read-backs and any panel resize that followed. check() then
 * compares window, table and cursor with that model, so it belongs after a completed step. The
 * draws made here come from one seeded generator, which is what lets a seed repeat a run.
 */
#include "soakdriver.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "soaktext.h"
#include "support/lessoncontrols.h"
#include "support/waituntil.h"
#include "support/windowmouse.h"
#include "windowchecks.h"

namespace vs::soak {
namespace {

// Remarks take up places here too, so the log can reach back fewer than 40 events.
constexpr std::size_t RecentEvents = 40;

using test::waitUntil;

}  // namespace

// The window must already have its designed size: the panel size stored here is what a later
// restore waits for.
SoakDriver::SoakDriver(TFInter& window, std::uint64_t seed)
    : m_window(window),
      m_random(seed),
      m_table(*test::tablePart<StringGrid>(window, "SG1")),
      m_tableClicks(std::make_unique<QSignalSpy>(test::tablePart<StringGrid>(window, "SG1"),
                                                 &StringGrid::clicked)),
      m_designedPanel(window.control<Panel>("P12")->size()) {
    // The window as the lesson leaves it at the start.
    m_model.reset(window.control<PaintBox>("PaintBox1")->width(),
                  window.control<PaintBox>("PaintBox1")->height(),
                  window.control<Panel>("P12")->width());
    m_model.hShift = window.control<TrackBar>("TB1")->value();
    m_model.vShift = window.control<TrackBar>("TB2")->value();
    // Cleared after the setup reset, so that report() covers only what the events did.
    m_model.tally = {};
}

SoakDriver::~SoakDriver() = default;

// Both ends are included, and low must not exceed high. Each call advances the shared generator,
// so adding, dropping or reordering a draw changes what a given seed plays.
int SoakDriver::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

// chance(30) is true for the draws 0 to 29 out of 0 to 99; 0 is never true and 100 always.
bool SoakDriver::chance(int percent) {
    return pick(0, 99) < percent;
}

void SoakDriver::note(const std::string& kind, const std::string& details) {
    if (!kind.starts_with(" ")) {
        ++m_kinds[kind];
    }
    if (m_recent.size() == RecentEvents) {
        m_recent.pop_front();
    }
    m_recent.push_back(details.empty() ? kind : kind + " " + details);
}

std::string SoakDriver::recentEvents() const {
    std::string all;
    for (const std::string& event : m_recent) {
        all += "  " + event + "\n";
    }
    return all;
}

void SoakDriver::step() {
    // Must come before the event, because a read-back is replayed from the cells as they stood
    // beforehand.
    m_table.snapshot();
    m_tableClicks->clear();
    m_hovered = false;
    m_panelChangeAllowed = false;
    const QSize panelBefore = m_window.control<Panel>("P12")->size();
    // A button held on the paper limits the choice to events of the gesture in progress until it
    // is released.
    if (m_held != Qt::NoButton) {
        heldEvent();
    } else {
        // The bounds are cumulative, in thousandths: maximizing or restoring gets 3, the paper
        // 297, the table 350. A draw of 450 fails the test for the speed buttons and goes to the
        // check boxes.
        const int choice = pick(0, 999);
        if (choice < 3) {
            maximizeOrRestore();
        } else if (choice < 300) {
            paperEvent();
        } else if (choice < 400) {
            sliderEvent();
        } else if (choice < 450) {
            speedButtonEvent();
        } else if (choice < 500) {
            checkBoxEvent();
        } else if (choice < 620) {
            animationEvent();
        } else if (choice < 650) {
            paceEvent();
        } else {
            tableEvent();
        }
    }
    // Settling comes first because the event's table clicks and resizes may arrive only while Qt
    // works through its queue.
    settle();
    replayReadBacks(static_cast<int>(m_tableClicks->count()));
    afterPanelChange(panelBefore);
}

// What the event loop does between two events: pending events, paints, deferred deletions.
void SoakDriver::settle() {
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents() leaves deferred deletions waiting, so they are
    // delivered explicitly; the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first read-back of an event sees the cells as they were, the open editor's text stored;
// any further one sees the table the first one's frame wrote.
void SoakDriver::replayReadBacks(int clicks) {
    for (int i = 0; i < clicks; ++i) {
        std::array<std::string, MaxPoints + 1> x;
        std::array<std::string, MaxPoints + 1> y;
        if (i == 0) {
            m_table.readBackTexts(x, y);
        } else {
            // Points count from 1, so element 0 stays unused. The y text sits one column to the
            // right of x.
            for (int k = 1; k <= MaxPoints; ++k) {
                const auto slot = static_cast<std::size_t>(k);
                const auto [column, row] = StoreModel::xCellOf(k);
                x[slot] = m_model.expectedCell(column, row);
                y[slot] = m_model.expectedCell(column + 1, row);
            }
        }
        // Changes the model, so the next pass of the loop takes its expected cells from this
        // result.
        m_model.readBack(x, y);
    }
    if (clicks > 0) {
        note("  the table was read back", std::to_string(clicks) + " time(s)");
    }
}

void SoakDriver::afterPanelChange(QSize panelBefore) {
    if (m_window.control<Panel>("P12")->size() == panelBefore) {
        return;
    }
    // Only remembered here; the next check() reports it. The model is reset in either case, to
    // match the paper's new size.
    if (!m_panelChangeAllowed) {
        m_unexpectedPanelChange = true;
    }
    m_model.reset(m_window.control<PaintBox>("PaintBox1")->width(),
                  m_window.control<PaintBox>("PaintBox1")->height(),
                  m_window.control<Panel>("P12")->width());
    note("  the drawing panel is now",
         std::to_string(m_window.control<Panel>("P12")->width()) + " x " +
             std::to_string(m_window.control<Panel>("P12")->height()));
}

std::string SoakDriver::report() const {
    std::string text = "events by kind:";
    for (const auto& [kind, count] : m_kinds) {
        text += joined(" ", std::to_string(count), " ", kind, ";");
    }
    const StoreModel::Tally& t = m_model.tally;
    text += joined("\nthe store: ", std::to_string(t.added), " points added, ",
                   std::to_string(t.refused), " refused at eight, ", std::to_string(t.deleted),
                   " deleted, ", std::to_string(t.grabbed), " grabbed, ",
                   std::to_string(t.originGrabbed), " origin grabs, ", std::to_string(t.dragMoves),
                   " drag moves, ", std::to_string(t.readBacks), " table read-backs (",
                   std::to_string(t.readBacksChanging), " changing the points), ",
                   std::to_string(t.resets), " scene resets, ", std::to_string(t.ticks),
                   " animation ticks (", std::to_string(t.reversals), " reversals)");
    return text;
}

std::vector<std::string> SoakDriver::check() {
    std::vector<std::string> mismatches;
    if (m_unexpectedPanelChange) {
        mismatches.emplace_back("the drawing panel changed its size without a maximize or restore");
        // Cleared once reported, so one stray resize gives one mismatch.
        m_unexpectedPanelChange = false;
    }
    compareWindow(m_window, m_model, mismatches);
    m_table.compare(m_model, mismatches);
    // The cursor shape is compared only after a plain move over the paper, when it should reflect
    // the point under the mouse.
    if (m_hovered) {
        const bool hand =
            m_window.control<PaintBox>("PaintBox1")->cursor().shape() == Qt::PointingHandCursor;
        if (hand != m_model.isOverPoint(m_mouse.x(), m_mouse.y())) {
            mismatches.emplace_back(hand ? "hand cursor away from every point"
                                         : "no hand cursor over a point");
        }
    }
    return mismatches;
}

QPoint SoakDriver::inWindow(const QWidget* widget, QPoint local) const {
    return widget->mapTo(&m_window, local);
}

// Only where the widget can be seen: on a small screen part of the window may lie outside.
bool SoakDriver::clickAt(QWidget* widget, QPoint local, Qt::MouseButton button) {
    const QPoint position = inWindow(widget, local);
    const QWidget* under = m_window.childAt(position);
    // childAt() finds the innermost child, so a hit on a part inside the widget counts as well.
    // False means that no click was sent.
    if (!m_window.rect().contains(position) || (under != widget && !widget->isAncestorOf(under))) {
        note("  out of reach");
        return false;
    }
    test::windowmouse::click(m_window.windowHandle(), button, position);
    return true;
}

// Does the same bookkeeping as step(), since releasing buttons and resizing can also cause
// read-backs and a panel change.
void SoakDriver::restoreDesignedSize() {
    m_table.snapshot();
    m_tableClicks->clear();
    const QSize panelBefore = m_window.control<Panel>("P12")->size();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (m_held & button) {
            releaseOnPaper(button, m_mouse);
        }
    }
    if (m_window.windowState() & Qt::WindowMaximized) {
        maximizeOrRestore();
    }
    m_panelChangeAllowed = true;
    settle();
    replayReadBacks(static_cast<int>(m_tableClicks->count()));
    afterPanelChange(panelBefore);
}

void SoakDriver::maximizeOrRestore() {
    m_panelChangeAllowed = true;
    const QSize before = m_window.control<Panel>("P12")->size();
    if ((m_window.windowState() & Qt::WindowMaximized) == 0) {
        note("maximize");
        m_window.setWindowState(Qt::WindowMaximized);
        // The window system may carry out the request later, so this waits up to five seconds for
        // the panel to differ from the size taken before it.
        waitUntil([&] { return m_window.control<Panel>("P12")->size() != before; }, 5000);
    } else {
        note("restore");
        m_window.setWindowState(Qt::WindowNoState);
        const QSize designed(DesignedClientWidth, DesignedClientHeight);
        // Both sizes must match, as the window can reach its own size before the layout has
        // resized the panel.
        waitUntil(
            [&] {
                return m_window.size() == designed &&
                       m_window.control<Panel>("P12")->size() == m_designedPanel;
            },
            5000);
    }
}

}  // namespace vs::soak
