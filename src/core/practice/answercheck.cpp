/*
 * Compares a pupil's answer with what a task expects and turns the differences into worded
 * feedback. checkAnswer sends a shift task to checkShift and the other kinds to checkPoints, which
 * has judge find one cause per placed point and pointText word it. Coordinates are whole numbers
 * of half units, so comparisons are exact and the value 2 stands for one unit. Specific causes
 * such as a reversed or swapped shift are tried before the plain offset, so the order of the tests
 * decides what the pupil reads. typedAnswerPoint brings typed numbers into the same form
 * beforehand.
 */
#include "core/practice/answercheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/text/catalogue.h"

namespace vs {
namespace {

GridPoint plus(GridPoint a, GridPoint b) {
    return {a.x + b.x, a.y + b.y};
}

GridPoint minus(GridPoint a, GridPoint b) {
    return {a.x - b.x, a.y - b.y};
}

// The sign is dropped because the caller picks left, right, up or down. Two half units make
// exactly one unit and take the singular text; 1 (half a unit) and 4 (two units) take the plural
// one.
std::string distanceText(std::int32_t halfUnits) {
    const std::int32_t size = std::abs(halfUnits);
    return formatText(size == 2 ? TextId::PracticeUnitOne : TextId::PracticeUnitMany,
                      {unitsText(size)});
}

// How far something is off: "1 Einheit zu weit links und 2 Einheiten zu weit oben".
std::string offsetText(GridPoint off) {
    // `off` is the place given minus the place wanted, with y growing upwards: (-2, 4) reads as
    // one unit too far left and two too far up. A direction without a difference stays empty, and
    // the joining text is used when both are filled.
    std::string across;
    if (off.x != 0) {
        across = formatText(off.x < 0 ? TextId::PracticeOffsetLeft : TextId::PracticeOffsetRight,
                            {distanceText(off.x)});
    }
    std::string upDown;
    if (off.y != 0) {
        upDown = formatText(off.y > 0 ? TextId::PracticeOffsetUp : TextId::PracticeOffsetDown,
                            {distanceText(off.y)});
    }
    if (across.empty() || upDown.empty()) {
        return across + upDown;
    }
    return formatText(TextId::PracticeOffsetBoth, {across, upDown});
}

Feedback rightAnswer() {
    return {true, {{-1, Mistake::None, std::string(text(TextId::PracticeFeedbackRight))}}, {}};
}

// What one placed point shows, with the index of the point whose place it took.
struct PointVerdict {
    Mistake mistake = Mistake::None;
    int other = -1;
};

// What judge needs to know about a task, filled in by checkPoints. `expected` and `from` run in
// parallel: judge reads both at the same index with at(), which throws if one of them is too
// short.
struct PointTask {
    std::vector<GridPoint> expected;  // where the answer's points belong
    std::vector<GridPoint> from;      // the points they are counted from
    GridPoint step;                   // expected = from + step
    bool image = true;                // whether the answer's points are the image's
};

// Finds the first cause that explains where point i stands. With from (2, 0) and step (4, 2) the
// point belongs at (6, 2): (-2, -2) is the wrong direction, (4, 4) the swapped shift and (2, 6)
// the swapped coordinates. One place can fit several causes, and then the earlier test wins: for
// step (4, -4) the opposite and the swapped shift are both (-4, 4), which is reported as the wrong
// direction.
PointVerdict judge(const PointTask& t, std::size_t i, GridPoint at) {
    const GridPoint expected = t.expected.at(i);
    if (at == expected) {
        return {};
    }
    if (at == minus(t.from.at(i), t.step)) {
        return {Mistake::WrongDirection};
    }
    if (t.step.x != t.step.y && at == plus(t.from.at(i), GridPoint{t.step.y, t.step.x})) {
        return {Mistake::SwappedShift};
    }
    if (expected.x != expected.y && at == GridPoint{expected.y, expected.x}) {
        return {Mistake::SwappedCoordinates};
    }
    // Reached when no slip in the calculation fits: the point may stand where another one belongs.
    // The index j is kept so that the text can name that other point.
    for (std::size_t j = 0; j < t.expected.size(); ++j) {
        if (j != i && at == t.expected.at(j)) {
            return {Mistake::WrongStart, static_cast<int>(j)};
        }
    }
    return {Mistake::Offset};
}

std::string pointText(const PointTask& t, int i, PointVerdict verdict, GridPoint at) {
    const std::string name = pointName(i, t.image);
    switch (verdict.mistake) {
        case Mistake::WrongDirection:
            return formatText(TextId::PracticeFeedbackWrongDirectionAt, {name});
        case Mistake::SwappedShift:
            return formatText(TextId::PracticeFeedbackSwappedShiftAt, {name});
        case Mistake::SwappedCoordinates:
            return formatText(TextId::PracticeFeedbackSwappedCoordinates, {name});
        case Mistake::WrongStart:
            // Three names are needed: the point itself, the point whose place it took, and its own
            // counterpart in the other polygon, hence the negated flag.
            return formatText(TextId::PracticeFeedbackWrongStart,
                              {name, pointName(verdict.other, t.image), pointName(i, !t.image)});
        default:
            return formatText(
                TextId::PracticeFeedbackOffset,
                {name, offsetText(minus(at, t.expected.at(static_cast<std::size_t>(i))))});
    }
}

Feedback checkPoints(const PracticeTask& task, const PracticeAnswer& answer) {
    PointTask t;
    t.expected = task.answerPoints();
    t.image = !task.answersWithFigure();
    // When the figure is sought, the pupil counts back from the image, so the roles change and the
    // step is negated. judge can then treat both directions alike.
    t.from = t.image ? task.figure : task.image();
    t.step = t.image ? task.shift : GridPoint{-task.shift.x, -task.shift.y};

    Feedback feedback;
    std::vector<int> missing;
    std::vector<std::pair<int, PointVerdict>> wrong;
    int given = 0;
    for (std::size_t i = 0; i < t.expected.size(); ++i) {
        const int index = static_cast<int>(i);
        const AnswerPoint point = i < answer.points.size() ? answer.points[i] : AnswerPoint{};
        if (point.state == AnswerPoint::State::Missing) {
            missing.push_back(index);
            continue;
        }
        // Typed points off the grid count as given too, so an answer made up of such points gets
        // their own messages and not the one for an empty answer. They get no verdict and do not
        // enter wrongPoints.
        ++given;
        if (point.state == AnswerPoint::State::OffGrid) {
            feedback.items.push_back(
                {index, Mistake::OffGrid,
                 formatText(task.level >= HighestLevel ? TextId::PracticeFeedbackOffGridHalf
                                                       : TextId::PracticeFeedbackOffGridWhole,
                            {pointName(index, t.image)})});
            continue;
        }
        const PointVerdict verdict = judge(t, i, point.at);
        if (verdict.mistake != Mistake::None) {
            wrong.emplace_back(index, verdict);
            feedback.wrongPoints.push_back(index);
        }
    }
    // Must come before the missing points are worded: with nothing given there are no other items
    // either, and the text below would claim that the rest is right.
    if (given == 0) {
        const TextId id = task.kind == TaskKind::ComputeCoordinates
                              ? TextId::PracticeFeedbackNothingTyped
                              : TextId::PracticeFeedbackNothingPlaced;
        return {false, {{-1, Mistake::NothingGiven, std::string(text(id))}}, {}};
    }
    if (feedback.items.empty() && wrong.empty() && missing.empty()) {
        return rightAnswer();
    }

    // A mistake of every given point is said once, for the whole answer.
    const Mistake shared = wrong.empty() ? Mistake::None : wrong.front().second.mistake;
    // At this stage the items hold nothing but off-grid messages, so this asks whether each given
    // point has the same wrong shift. Missing points do not prevent it: if A' and B' are both
    // shifted the opposite way and C' is missing, the direction is named once and C' after it. A
    // single point keeps the message with its name. wrongPoints is already filled, so the points
    // are still marked singly.
    const bool allShare = feedback.items.empty() && static_cast<int>(wrong.size()) == given &&
                          given >= 2 &&
                          (shared == Mistake::WrongDirection || shared == Mistake::SwappedShift) &&
                          std::all_of(wrong.begin(), wrong.end(),
                                      [&](const auto& w) { return w.second.mistake == shared; });
    if (allShare) {
        feedback.items.push_back({-1, shared,
                                  std::string(text(shared == Mistake::WrongDirection
                                                       ? TextId::PracticeFeedbackWrongDirection
                                                       : TextId::PracticeFeedbackSwappedShift))});
    } else {
        for (const auto& [index, verdict] : wrong) {
            const GridPoint at = answer.points.at(static_cast<std::size_t>(index)).at;
            feedback.items.push_back({index, verdict.mistake, pointText(t, index, verdict, at)});
        }
    }
    // Taken before the loop, because the loop itself adds items. Otherwise a second missing point
    // would be worded as if something else were wrong.
    const bool restRight = feedback.items.empty();
    for (const int index : missing) {
        feedback.items.push_back({index, Mistake::Missing,
                                  formatText(restRight ? TextId::PracticeFeedbackMissingRestRight
                                                       : TextId::PracticeFeedbackMissing,
                                             {pointName(index, t.image)})});
    }
    return feedback;
}

// Tests the shift as a whole first, then slider by slider. The right shift is tested before the
// zero shift, so sliders at zero count as not moved just when zero is not the answer.
Feedback checkShift(const PracticeTask& task, GridPoint given) {
    const GridPoint shift = task.shift;
    if (given == shift) {
        return rightAnswer();
    }
    if (given == GridPoint{}) {
        return {false,
                {{-1, Mistake::NothingGiven,
                  std::string(text(TextId::PracticeFeedbackSlidersNotMoved))}},
                {}};
    }
    if (given == GridPoint{-shift.x, -shift.y}) {
        return {false,
                {{-1, Mistake::WrongDirection,
                  std::string(text(TextId::PracticeFeedbackWrongDirection))}},
                {}};
    }
    if (shift.x != shift.y && given == GridPoint{shift.y, shift.x}) {
        return {
            false,
            {{-1, Mistake::SwappedShift, std::string(text(TextId::PracticeFeedbackSwappedShift))}},
            {}};
    }
    Feedback feedback;
    const std::string captions[] = {std::string(lessonText("Horizontal")),
                                    std::string(lessonText("Vertikal"))};
    // Each axis becomes a shift of its own with the other part zero, so offsetText and
    // shiftInWords speak of one direction. For a shift of (4, 2) and sliders at (-4, 4), the
    // horizontal one is reported as set the opposite way and the vertical one as one unit too far
    // up.
    const GridPoint wanted[] = {{shift.x, 0}, {0, shift.y}};
    const GridPoint set[] = {{given.x, 0}, {0, given.y}};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (set[axis] == wanted[axis]) {
            continue;
        }
        const GridPoint opposite{-wanted[axis].x, -wanted[axis].y};
        if (set[axis] == opposite) {
            feedback.items.push_back({-1, Mistake::SliderDirection,
                                      formatText(TextId::PracticeFeedbackSliderDirection,
                                                 {captions[axis], shiftInWords(wanted[axis]),
                                                  shiftInWords(set[axis])})});
        } else {
            feedback.items.push_back(
                {-1, Mistake::Offset,
                 formatText(TextId::PracticeFeedbackSliderOff,
                            {offsetText(minus(set[axis], wanted[axis])), captions[axis]})});
        }
    }
    return feedback;
}

}  // namespace

AnswerPoint typedAnswerPoint(double x, double y, int level) {
    // Counted in half units: 1 accepts halves, 2 accepts whole units. Typing 1.5 gives 3 halves,
    // which fits a step of 1 but leaves a remainder of 1 for a step of 2.
    const double step = level >= HighestLevel ? 1.0 : 2.0;
    auto onGrid = [step](double v) {
        constexpr double Largest = 1.0e6;
        const double halves = v * 2.0;
        // Infinity and NaN are turned away here, and the limit keeps the doubled value far inside
        // 32 bits. The casts below therefore neither overflow nor cut off a fraction.
        return std::isfinite(v) && std::abs(v) <= Largest && halves == std::round(halves) &&
               std::fmod(halves, step) == 0.0;
    };
    if (!onGrid(x) || !onGrid(y)) {
        return {AnswerPoint::State::OffGrid, {}};
    }
    return AnswerPoint::placed(
        {static_cast<std::int32_t>(x * 2.0), static_cast<std::int32_t>(y * 2.0)});
}

std::string Feedback::text() const {
    std::string all;
    for (const FeedbackItem& item : items) {
        all += all.empty() ? "" : " ";
        all += item.text;
    }
    return all;
}

Feedback checkAnswer(const PracticeTask& task, const PracticeAnswer& answer) {
    if (task.kind == TaskKind::FindShift) {
        return checkShift(task, answer.shift);
    }
    return checkPoints(task, answer);
}

}  // namespace vs
