#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vs {

struct Scene;

// Where the slider directive keeps a track bar's position: TB1 in Scene::HShift, TB2 in
// Scene::VShift, every other track bar in a variable of its own held here.
class SliderPositions {
public:
    std::int32_t& variableFor(Scene& scene, std::string_view trackBar);
    // The kept position; 0 for a track bar no directive has set.
    std::int32_t positionOf(const Scene& scene, std::string_view trackBar) const;

private:
    std::map<std::string, std::int32_t, std::less<>> m_own;
};

}  // namespace vs
