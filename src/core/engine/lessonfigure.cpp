// The pupil's figure as a file or a link holds it, and a figure opened in its place.
#include <algorithm>
#include <cstddef>

#include "core/engine/lessonengine.h"
#include "core/scene/numbertext.h"
#include "core/table/tablereadback.h"
#include "core/table/tabletexts.h"

namespace vs {

Figure LessonEngine::figure() const {
    Figure figure;
    figure.title = m_figureTitle;
    const Scene& scene = lessonScene();
    const std::int32_t origin = originPx(scene);
    const int count = std::clamp<int>(scene.PointCount, 0, MaxPoints);
    for (int k = 1; k <= count; ++k) {
        const PixelPoint p = scene.Points[static_cast<std::size_t>(k)];
        figure.points.push_back(UnitPair{unitsBetween(origin, p.x), unitsBetween(p.y, origin)});
    }
    figure.shift = UnitPair{static_cast<double>(m_controls.state("TB1").position) / UnitPx,
                            static_cast<double>(m_controls.state("TB2").position) / UnitPx};
    figure.switches.grid = scene.ShowGrid;
    figure.switches.mmPaper = scene.ShowMmPaper;
    figure.switches.axes = scene.ShowAxes;
    figure.switches.arrows = m_controls.state("CB2").checked;
    figure.switches.verticalAnimation = m_controls.state("CB1").checked;
    figure.switches.table = m_controls.state("CB7").checked;
    return figure;
}

bool LessonEngine::asksBeforeOpening() const {
    return lessonScene().PointCount > 0;
}

// A figure opens in the lesson: the pupil who practises is led back to it first.
void LessonEngine::openFigure(const Figure& figure) {
    leavePractice();
    if (m_scene.Running) {
        S2C();  // as a click on "Stopp"
    }
    releaseOnPaper(m_scene);
    placeFigurePoints(figure.points);
    const auto position = [](double units) {
        return ClampRound(static_cast<long double>(units) * UnitPx);
    };
    setSliderPosition("TB1", position(figure.shift.x));
    setSliderPosition("TB2", position(figure.shift.y));
    setSwitch(m_scene.ShowGrid, figure.switches.grid, &LessonEngine::S4C);
    setSwitch(m_scene.ShowMmPaper, figure.switches.mmPaper, &LessonEngine::miC);
    setSwitch(m_scene.ShowAxes, figure.switches.axes, &LessonEngine::ksclick);
    setChecked("CB2", figure.switches.arrows);
    setChecked("CB1", figure.switches.verticalAnimation);
    setChecked("CB7", figure.switches.table);
    m_figureTitle = figure.title;
    Darstellung();
}

// The points as the table's read-back sets them from typed coordinates: every slot of the
// eight rewritten, those past the figure's points at the origin, as an empty row reads.
void LessonEngine::placeFigurePoints(const std::vector<UnitPair>& points) {
    const std::size_t count = std::min(points.size(), static_cast<std::size_t>(MaxPoints));
    for (std::size_t k = 1; k <= static_cast<std::size_t>(MaxPoints); ++k) {
        const UnitPair units = k <= count ? points[k - 1] : UnitPair{};
        m_scene.Points[k] = pointFromUnits(m_scene, units.x, units.y);
    }
    m_scene.PointCount = static_cast<std::int32_t>(count);
}

// A speed button's switch brought to a state by its own click handler, so the rules between
// the switches hold.
void LessonEngine::setSwitch(const bool& flag, bool on, void (LessonEngine::*toggle)()) {
    if (flag != on) {
        (this->*toggle)();
    }
}

}  // namespace vs
