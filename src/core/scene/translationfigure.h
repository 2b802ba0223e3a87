#pragma once

#include <cstdint>
#include <string_view>

#include "core/scene/frame.h"
#include "core/scene/scene.h"

namespace vs {

// Image k of point k under the translation of the sliders: HShift to the right, VShift up.
PixelPoint imageOf(PixelPoint point, std::int32_t hShift, std::int32_t vShift);

// The labels of the figure: "A".."H" for points 1..8 and "A'".."H'" for their images.
// Slots outside 1..8 give an empty text.
std::string_view pointLabel(int slot);
std::string_view imageLabel(int slot);

// The translation figure, the last layer of a frame: the images of the points, the arrows from
// point to image while the frame's arrows are on, the blue image edges, the black point edges,
// the green image markers and the red point markers with their labels, in this order.
void DrawTranslationFigure(const Frame& frame, const Scene& scene);

// The images of the first PointCount points.
ImagePoints imagesOf(const Scene& scene);

// The edges of one polygon of n points: 1-2, 2-3, ..., (n-1)-n and, from three points on, the
// closing edge from n back to 1.
void DrawPointEdges(const Frame& frame, const Scene& scene);
void DrawImageEdges(const Frame& frame, const Scene& scene, const ImagePoints& images);

// Marker and label of every point of one polygon, point by point in ascending order.
void DrawPointMarks(const Frame& frame, const Scene& scene);
void DrawImageMarks(const Frame& frame, const Scene& scene, const ImagePoints& images);

}  // namespace vs
