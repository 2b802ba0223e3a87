/*
 * Builds the fixed picture that the benchmarks draw and hit-test, then changes it by one pixel per
 * step, so runs stay comparable however many iterations they take.
 */
#include "benchscene.h"

#include <array>

namespace vs::bench {

void fillScene(Scene& scene) {
    scene.ShowGrid = false;
    scene.ShowMmPaper = true;
    scene.ShowAxes = true;
    const std::int32_t o = originPx(scene);
    // An octagon around the origin: whole pixels, no two points on one line with the origin.
    constexpr std::array<PixelPoint, MaxPoints> Octagon{{{150, 0},
                                                         {106, -106},
                                                         {0, -150},
                                                         {-106, -106},
                                                         {-150, 0},
                                                         {-106, 106},
                                                         {0, 150},
                                                         {106, 106}}};
    // Points is filled from index 1, so Octagon[0], (150, 0), lands in Points[1] at (o + 150, o),
    // and slot 0 is left alone.
    for (std::size_t k = 0; k < Octagon.size(); ++k) {
        scene.Points[k + 1] = PixelPoint{o + Octagon[k].x, o + Octagon[k].y};
    }
    scene.PointCount = MaxPoints;
    scene.HShift = 100;
    scene.VShift = 50;
}

void nextTick(Scene& scene) {
    // The value alternates 100, 101, 100 and never drifts.
    scene.HShift = scene.HShift == 100 ? 101 : 100;
}

}  // namespace vs::bench
