/*
 * Draws the points of a scene's polygon, their translated images and the arrows between them onto
 * a frame's canvas. DrawTranslationFigure computes the images once and hands the same array to the
 * arrows, edges and marks, so these cannot disagree. Point and image arrays are indexed from slot
 * 1, and the loops over them are bounded by pointCount. The x values stay free of XShift until a
 * drawing call: plain canvas calls get it added here, the Shifted helpers are given the x without
 * it.
 */
#include "core/scene/translationfigure.h"

#include <algorithm>
#include <array>

#include "core/scene/colour.h"
#include "core/scene/pixelarithmetic.h"
#include "core/scene/primitives.h"

namespace vs {

namespace {

// Slot 0 holds an empty text so that the label of point k sits at index k, matching the point
// arrays; hence MaxPoints + 1 entries.
constexpr std::array<std::string_view, MaxPoints + 1> PointLabels{"",  "A", "B", "C", "D",
                                                                  "E", "F", "G", "H"};
constexpr std::array<std::string_view, MaxPoints + 1> ImageLabels{"",   "A'", "B'", "C'", "D'",
                                                                  "E'", "F'", "G'", "H'"};

// Keeps the loops within slots 1..MaxPoints whatever the scene holds: a count of 12 is drawn as 8,
// a negative one as no points at all.
int pointCount(const Scene& scene) {
    return std::clamp<int>(scene.PointCount, 0, MaxPoints);
}

// Calls edge(a, b) for every edge of an n-gon in drawing order.
template <typename Edge>
void forEachEdge(int n, Edge edge) {
    for (int a = 1; a < n; ++a) {
        edge(a, a + 1);
    }
    // With two points the closing edge 2-1 would only retrace 1-2, so it starts at three: n = 4
    // gives 1-2, 2-3, 3-4, 4-1.
    if (n >= 3) {
        edge(n, 1);
    }
}

// Marker centred on p (x without XShift) and its label on a white box below right of it.
void drawMark(const Frame& frame, PixelPoint p, Colour fill, std::string_view label) {
    Canvas& canvas = frame.canvas;
    canvas.setBrushColour(fill);
    canvas.setPenColour(clBlack);
    DrawMarker(canvas, addPixels(p.x, frame.XShift), p.y);
    // The brush turns white only after the marker has been drawn with the fill colour; set
    // earlier, the marker would lose its red or green.
    canvas.setBrushColour(clWhite);
    DrawTextShifted(frame, addPixels(p.x, 4), addPixels(p.y, 4), label);
}

}  // namespace

PixelPoint imageOf(PixelPoint point, std::int32_t hShift, std::int32_t vShift) {
    // Pixel y grows downwards, so a shift up is subtracted: (100, 200) with hShift 50 and vShift
    // 30 becomes (150, 170). vShift is widened to 64 bits before the negation because the smallest
    // 32-bit value has no 32-bit negative.
    return PixelPoint{addPixels(point.x, hShift),
                      addPixels(point.y, -static_cast<std::int64_t>(vShift))};
}

std::string_view pointLabel(int slot) {
    // The range is tested before the cast, as a negative slot would turn into a huge unsigned
    // index.
    return slot >= 1 && slot <= MaxPoints ? PointLabels[static_cast<std::size_t>(slot)] : "";
}

std::string_view imageLabel(int slot) {
    return slot >= 1 && slot <= MaxPoints ? ImageLabels[static_cast<std::size_t>(slot)] : "";
}

ImagePoints imagesOf(const Scene& scene) {
    ImagePoints images{};
    for (int k = 1; k <= pointCount(scene); ++k) {
        const auto slot = static_cast<std::size_t>(k);
        images[slot] = imageOf(scene.Points[slot], scene.HShift, scene.VShift);
    }
    return images;
}

void DrawTranslationFigure(const Frame& frame, const Scene& scene) {
    const ImagePoints images = imagesOf(scene);
    if (frame.arrows) {
        for (int k = 1; k <= pointCount(scene); ++k) {
            const PixelPoint p = scene.Points[static_cast<std::size_t>(k)];
            const PixelPoint image = images[static_cast<std::size_t>(k)];
            DrawArrow(frame.canvas, addPixels(p.x, frame.XShift), p.y,
                      addPixels(image.x, frame.XShift), image.y);
        }
    }
    // Later layers cover earlier ones. With both shifts at 0 each image lies on its point, and the
    // black edges and red markers end up on top of the blue and green ones.
    DrawImageEdges(frame, scene, images);
    DrawPointEdges(frame, scene);
    DrawImageMarks(frame, scene, images);
    DrawPointMarks(frame, scene);
}

void DrawPointEdges(const Frame& frame, const Scene& scene) {
    forEachEdge(pointCount(scene), [&](int a, int b) {
        const PixelPoint from = scene.Points[static_cast<std::size_t>(a)];
        const PixelPoint to = scene.Points[static_cast<std::size_t>(b)];
        frame.canvas.setPenColour(clBlack);
        DrawLineShifted(frame, from.x, from.y, to.x, to.y);
    });
}

void DrawImageEdges(const Frame& frame, const Scene& scene, const ImagePoints& images) {
    forEachEdge(pointCount(scene), [&](int a, int b) {
        const PixelPoint from = images[static_cast<std::size_t>(a)];
        const PixelPoint to = images[static_cast<std::size_t>(b)];
        frame.canvas.setPenColour(clBlue);
        DrawLine(frame.canvas, addPixels(from.x, frame.XShift), from.y,
                 addPixels(to.x, frame.XShift), to.y);
    });
}

void DrawPointMarks(const Frame& frame, const Scene& scene) {
    for (int k = 1; k <= pointCount(scene); ++k) {
        drawMark(frame, scene.Points[static_cast<std::size_t>(k)], clRed, pointLabel(k));
    }
}

void DrawImageMarks(const Frame& frame, const Scene& scene, const ImagePoints& images) {
    for (int k = 1; k <= pointCount(scene); ++k) {
        drawMark(frame, images[static_cast<std::size_t>(k)], clGreen, imageLabel(k));
    }
}

}  // namespace vs
