/*
 * Resolves a track bar's name to its kept position, with one path that creates a missing entry and
 * one that only looks.
 */
#include "core/lesson/sliderpositions.h"

#include "core/scene/scene.h"

namespace vs {

std::int32_t& SliderPositions::variableFor(Scene& scene, std::string_view trackBar) {
    if (trackBar == "TB1") {
        return scene.HShift;
    }
    if (trackBar == "TB2") {
        return scene.VShift;
    }
    const auto found = m_own.find(trackBar);
    if (found != m_own.end()) {
        return found->second;
    }
    // A new entry starts at 0. std::map does not move its elements, so the reference survives
    // later insertions.
    return m_own.emplace(std::string(trackBar), 0).first->second;
}

std::int32_t SliderPositions::positionOf(const Scene& scene, std::string_view trackBar) const {
    if (trackBar == "TB1") {
        return scene.HShift;
    }
    if (trackBar == "TB2") {
        return scene.VShift;
    }
    const auto found = m_own.find(trackBar);
    return found != m_own.end() ? found->second : 0;
}

}  // namespace vs
