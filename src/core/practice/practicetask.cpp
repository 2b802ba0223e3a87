#include "core/practice/practicetask.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "core/practice/practicerandom.h"
#include "core/practice/seriescode.h"

namespace vs {
namespace {

GridPoint plus(GridPoint a, GridPoint b) {
    return {a.x + b.x, a.y + b.y};
}

std::int64_t cross(GridPoint o, GridPoint a, GridPoint b) {
    return std::int64_t{a.x - o.x} * (b.y - o.y) - std::int64_t{a.y - o.y} * (b.x - o.x);
}

std::int64_t squaredDistance(GridPoint a, GridPoint b) {
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Lower and upper ends of one coordinate that keep the point and its shifted point on the
// paper.
struct Span {
    std::int32_t low = 0;
    std::int32_t high = 0;
};

std::int32_t floorToStep(std::int32_t value, std::int32_t step) {
    const std::int32_t rest = ((value % step) + step) % step;
    return value - rest;
}

Span allowed(std::int32_t paperLow, std::int32_t paperHigh, std::int32_t shift,
             std::int32_t gridStep) {
    const std::int32_t low = std::max(paperLow, paperLow - shift);
    const std::int32_t high = std::min(paperHigh, paperHigh - shift);
    // On the task's grid: whole units are the even half units.
    return {floorToStep(low + gridStep - 1, gridStep), floorToStep(high, gridStep)};
}

std::int32_t onGrid(PracticeRandom& random, Span span, std::int32_t gridStep) {
    return span.low + gridStep * random.between(0, (span.high - span.low) / gridStep);
}

// Sorts the points counter-clockwise around their centre, in integers: the polygon through
// them in this order has no crossings.
void sortAroundCentre(std::vector<GridPoint>& points) {
    const auto n = static_cast<std::int32_t>(points.size());
    GridPoint sum;
    for (const GridPoint p : points) {
        sum = plus(sum, p);
    }
    // Measured from the centre, scaled by n so that it is a whole point.
    auto fromCentre = [&](GridPoint p) { return GridPoint{p.x * n - sum.x, p.y * n - sum.y}; };
    auto upperHalf = [](GridPoint v) { return v.y > 0 || (v.y == 0 && v.x > 0); };
    std::sort(points.begin(), points.end(), [&](GridPoint a, GridPoint b) {
        const GridPoint va = fromCentre(a);
        const GridPoint vb = fromCentre(b);
        if (upperHalf(va) != upperHalf(vb)) {
            return upperHalf(va);
        }
        const std::int64_t turn = cross(GridPoint{}, va, vb);
        if (turn != 0) {
            return turn > 0;
        }
        return squaredDistance(GridPoint{}, va) < squaredDistance(GridPoint{}, vb);
    });
}

// Each of the three points stands at least a unit off the line through the other two, so the
// figure does not look flat or like a line.
bool standsOffTheLines(GridPoint a, GridPoint b, GridPoint c) {
    const std::int64_t twiceArea = cross(a, b, c);
    constexpr std::int64_t OneUnitSquared = 4;
    const std::int64_t longest =
        std::max({squaredDistance(a, b), squaredDistance(b, c), squaredDistance(c, a)});
    // distance = twice the area / base; the longest base gives the smallest distance.
    return twiceArea * twiceArea >= OneUnitSquared * longest;
}

bool isGood(const std::vector<GridPoint>& figure, GridPoint shift, int level) {
    std::vector<GridPoint> all = figure;
    for (const GridPoint p : figure) {
        all.push_back(plus(p, shift));
    }
    constexpr std::int64_t OneUnitSquared = 4;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (squaredDistance(all[i], all[j]) < OneUnitSquared) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < figure.size(); ++i) {
        for (std::size_t j = i + 1; j < figure.size(); ++j) {
            for (std::size_t k = j + 1; k < figure.size(); ++k) {
                if (!standsOffTheLines(figure[i], figure[j], figure[k])) {
                    return false;
                }
            }
        }
    }
    if (level >= HighestLevel) {
        auto odd = [](std::int32_t v) { return v % 2 != 0; };
        bool anyHalf = odd(shift.x) || odd(shift.y);
        for (const GridPoint p : figure) {
            anyHalf = anyHalf || odd(p.x) || odd(p.y);
        }
        return anyHalf;
    }
    return true;
}

PracticeTask generateTask(PracticeRandom& random, TaskKind kind, int level) {
    // The window's layout is worked out once for each kind.
    static const std::array<PracticePaper, AllTaskKinds.size()> papers = [] {
        std::array<PracticePaper, AllTaskKinds.size()> each{};
        for (std::size_t i = 0; i < each.size(); ++i) {
            each.at(i) = designedPaper(AllTaskKinds.at(i));
        }
        return each;
    }();
    const PracticePaper& paper = papers.at(static_cast<std::size_t>(kind));
    const std::int32_t gridStep = level >= HighestLevel ? 1 : 2;
    const auto count = static_cast<std::size_t>(random.between(FewestTaskPoints, MostTaskPoints));
    PracticeTask task{kind, level, {}, {}};
    // Each round succeeds with a good chance, so the loop ends after a few rounds.
    for (;;) {
        const std::int32_t steps = LargestShiftStep / gridStep;
        task.shift = {gridStep * random.between(-steps, steps),
                      gridStep * random.between(-steps, steps)};
        if (task.shift == GridPoint{}) {
            continue;
        }
        const Span xs = allowed(paper.minX, paper.maxX, task.shift.x, gridStep);
        const Span ys = allowed(paper.minY, paper.maxY, task.shift.y, gridStep);
        constexpr std::int32_t SmallestRoom = 6;  // 3 units each way
        if (xs.high - xs.low < SmallestRoom || ys.high - ys.low < SmallestRoom) {
            continue;
        }
        task.figure.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t x = onGrid(random, xs, gridStep);
            task.figure.push_back({x, onGrid(random, ys, gridStep)});
        }
        if (isGood(task.figure, task.shift, level)) {
            sortAroundCentre(task.figure);
            return task;
        }
    }
}

std::vector<TaskKind> kindsOf(const SeriesSettings& settings, PracticeRandom& random) {
    std::vector<TaskKind> kinds;
    while (kinds.size() < static_cast<std::size_t>(settings.length)) {
        if (settings.kind) {
            kinds.push_back(*settings.kind);
            continue;
        }
        // A mix takes the four kinds in a shuffled order, round after round.
        auto round = AllTaskKinds;
        for (std::size_t i = round.size() - 1; i > 0; --i) {
            std::swap(round.at(i), round.at(random.below(i + 1)));
        }
        kinds.insert(kinds.end(), round.begin(), round.end());
    }
    kinds.resize(static_cast<std::size_t>(settings.length));
    return kinds;
}

}  // namespace

std::vector<GridPoint> PracticeTask::image() const {
    std::vector<GridPoint> points;
    for (const GridPoint p : figure) {
        points.push_back(plus(p, shift));
    }
    return points;
}

std::vector<GridPoint> PracticeTask::answerPoints() const {
    if (kind == TaskKind::FindShift) {
        return {};
    }
    return answersWithFigure() ? figure : image();
}

std::vector<PracticeTask> generateSeries(const SeriesSettings& settings) {
    // The whole code seeds the numbers, so two series that differ only in kind, level or
    // length do not share their figures.
    const std::string code = writeSeriesCode(settings);
    const SeriesSettings series = readSeriesCode(code).settings.value_or(settings);
    std::uint64_t seed = 0;
    for (const char c : code) {
        seed = seed * 131 + static_cast<unsigned char>(c);
    }
    PracticeRandom random(seed);
    std::vector<PracticeTask> tasks;
    for (const TaskKind kind : kindsOf(series, random)) {
        tasks.push_back(generateTask(random, kind, series.level));
    }
    return tasks;
}

}  // namespace vs
