/*
 * Keeps the points a pupil puts on the paper, one slot per point of the task, and changes them by
 * mouse or keys. A press selects and holds a point, drags move it until release, and the keys act
 * on the selection without needing a hold. reset must set the number of slots first; on an empty
 * board a press finds nothing to place. answer hands the slots over in their order.
 */
#include "core/practice/practiceboard.h"

#include <algorithm>
#include <cstddef>

namespace vs {

void PracticeBoard::reset(int count) {
    m_points.assign(static_cast<std::size_t>(std::max(count, 0)), std::nullopt);
    m_selected = -1;
    m_held = false;
}

int PracticeBoard::placedCount() const {
    return static_cast<int>(std::count_if(m_points.begin(), m_points.end(),
                                          [](const auto& p) { return p.has_value(); }));
}

int PracticeBoard::pointAt(GridPoint at) const {
    // Searches from the back because drawMarks paints later points over earlier ones: where two
    // share a place, the visible one is taken.
    for (int i = size() - 1; i >= 0; --i) {
        if (m_points[static_cast<std::size_t>(i)] == at) {
            return i;
        }
    }
    return -1;
}

int PracticeBoard::nextMissing() const {
    for (int i = 0; i < size(); ++i) {
        if (!m_points[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return -1;
}

bool PracticeBoard::press(GridPoint at) {
    int index = pointAt(at);
    if (index < 0) {
        index = nextMissing();
        if (index < 0) {
            return false;
        }
        m_points[static_cast<std::size_t>(index)] = at;
    }
    m_selected = index;
    m_held = true;
    return true;
}

bool PracticeBoard::dragTo(GridPoint at) {
    if (!m_held || m_selected < 0 || m_points[static_cast<std::size_t>(m_selected)] == at) {
        return false;
    }
    m_points[static_cast<std::size_t>(m_selected)] = at;
    return true;
}

bool PracticeBoard::removeAt(GridPoint at) {
    const int index = pointAt(at);
    if (index < 0) {
        return false;
    }
    // The slot is emptied, not erased, so the other points keep their index and letter. The next
    // press on a free place fills the first gap.
    m_points[static_cast<std::size_t>(index)].reset();
    if (m_selected == index) {
        m_selected = -1;
        m_held = false;
    }
    return true;
}

bool PracticeBoard::place(int index, GridPoint at) {
    if (index < 0 || index >= size()) {
        return false;
    }
    m_points[static_cast<std::size_t>(index)] = at;
    m_selected = index;
    return true;
}

bool PracticeBoard::moveSelected(GridPoint step, const PracticePaper& paper) {
    if (m_selected < 0) {
        return false;
    }
    std::optional<GridPoint>& point = m_points[static_cast<std::size_t>(m_selected)];
    if (!point) {
        return false;
    }
    const GridPoint moved{point->x + step.x, point->y + step.y};
    if (moved == *point || !paper.contains(moved)) {
        return false;
    }
    *point = moved;
    return true;
}

bool PracticeBoard::selectNext(bool forward) {
    const int n = size();
    for (int step = 1; step <= n; ++step) {
        const int start = m_selected < 0 ? (forward ? -1 : 0) : m_selected;
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again. With three points and none selected, going back starts at 0 and gives -1,
        // which becomes 2, the last point.
        const int index = ((start + (forward ? step : -step)) % n + n) % n;
        if (m_points[static_cast<std::size_t>(index)] && index != m_selected) {
            m_selected = index;
            return true;
        }
    }
    return false;
}

PracticeAnswer PracticeBoard::answer() const {
    PracticeAnswer answer;
    for (const std::optional<GridPoint>& point : m_points) {
        answer.points.push_back(point ? AnswerPoint::placed(*point) : AnswerPoint{});
    }
    return answer;
}

}  // namespace vs
