#pragma once

#include <optional>
#include <vector>

#include "core/practice/answercheck.h"
#include "core/practice/practicepaper.h"

namespace vs {

// The points a pupil places on the paper as the answer to a task, in the task's order (A' or A
// first), each on the task's grid or not placed yet; one of them is selected, the one the arrow
// keys move, and it may be held by the mouse. Places are grid points; the caller snaps the mouse
// to the grid and keeps the points on the paper.
class PracticeBoard {
public:
    // An empty board for `count` points, none placed or selected.
    void reset(int count);

    int size() const { return static_cast<int>(m_points.size()); }
    const std::vector<std::optional<GridPoint>>& points() const { return m_points; }
    int placedCount() const;
    // -1 when no point is selected.
    int selected() const { return m_selected; }
    bool isHeld() const { return m_held; }

    // The highest placed point at `at`, -1 for none.
    int pointAt(GridPoint at) const;
    // The first point not placed yet, -1 when all are.
    int nextMissing() const;

    // A left press at `at`: grabs the point there, or places the next missing point there and
    // grabs it; either one is selected. False when nothing is there and every point is placed.
    bool press(GridPoint at);
    // Moves the held point to `at`; true when it moved.
    bool dragTo(GridPoint at);
    void release() { m_held = false; }
    // A right press: removes the point at `at`; true when there was one.
    bool removeAt(GridPoint at);

    // Places point `index` at `at` and selects it.
    bool place(int index, GridPoint at);
    // Moves the selected point by `step` unless that leaves `paper`; true when it moved.
    bool moveSelected(GridPoint step, const PracticePaper& paper);
    // Selects the next (or previous) placed point after the selected one, round the end; true
    // when another point is selected.
    bool selectNext(bool forward);

    // The answer as the checker takes it.
    PracticeAnswer answer() const;

private:
    std::vector<std::optional<GridPoint>> m_points;
    int m_selected = -1;
    bool m_held = false;
};

}  // namespace vs
