/*
 * Draws a practice task as two polygons, figure and image, plus the pupil's answer, the hint, the
 * solution and the marks of a check. Grid points become pixels through practicePixel and are kept
 * in fixed arrays of MaxPoints slots, and a Look then decides how a polygon's edges and markers
 * appear. drawPracticeFigure fixes the order of painting, where later parts cover earlier ones.
 * The helpers set the pen they need and put back a solid style, width 1 or black afterwards, so
 * the next one can rely on that.
 */
#include "core/practice/practicedrawing.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/scene/colour.h"
#include "core/scene/pixelarithmetic.h"
#include "core/scene/primitives.h"
#include "core/scene/translationfigure.h"

namespace vs {
namespace {

constexpr Colour HintColour = 0x0080FF;  // orange: stands out from every colour of the figure
constexpr int MarkRadius = 10;           // the ring of a check's mark around a point
constexpr int SelectedRadius = 7;        // the ring of the selected point

// The points of one polygon as drawn, some of them perhaps not given yet.
struct Polygon {
    std::array<std::optional<PixelPoint>, MaxPoints> points{};
    int count = 0;
};

// How a polygon looks: the figure's (black edges, red markers, A, B, ...) or the image's (blue
// edges, green markers, A', B', ...), in solid or dotted edges, with or without its letters.
struct Look {
    Colour edge = clBlack;
    Colour fill = clRed;
    Colour outline = clBlack;
    bool image = false;
    bool dotted = false;
    bool labels = true;
};

constexpr Look FigureLook{};
// The values follow the order of Look's fields: edge, fill, outline, image, dotted, labels. Moving
// a field there changes these looks, and two fields of the same type would swap without a compile
// error.
constexpr Look ImageLook{clBlue, clGreen, clBlack, true, false, true};
constexpr Look TargetLook{clBlue, clWhite, clBlue, true, true, true};
constexpr Look MovingLook{clBlue, clGreen, clBlack, true, false, false};
constexpr Look SolutionLook{clGreen, clWhite, clGreen, true, true, true};

// The counterpart of givenLook: the polygon that is sought takes the look the given one does not
// have, so the answer and the given points differ in colour and letters.
Look answerLook(const PracticeTask& task) {
    return task.answersWithFigure() ? FigureLook : ImageLook;
}

// The right answer: the figure's points for "Urbild finden", else the image's.
Look solutionLook(const PracticeTask& task) {
    Look look = SolutionLook;
    look.image = !task.answersWithFigure();
    return look;
}

Look givenLook(const PracticeTask& task) {
    return task.answersWithFigure() ? ImageLook : FigureLook;
}

Polygon polygonOf(const FrameGeometry& g, std::span<const GridPoint> points, GridPoint shift = {}) {
    Polygon polygon;
    for (const GridPoint p : points) {
        // The array has room for MaxPoints; further points are dropped instead of written past its
        // end.
        if (polygon.count == MaxPoints) {
            break;
        }
        polygon.points[static_cast<std::size_t>(polygon.count++)] =
            practicePixel(g, {p.x + shift.x, p.y + shift.y});
    }
    return polygon;
}

Polygon polygonOf(const FrameGeometry& g, std::span<const std::optional<GridPoint>> points) {
    Polygon polygon;
    for (const std::optional<GridPoint>& p : points) {
        if (polygon.count == MaxPoints) {
            break;
        }
        // The slot is counted even when the point is not placed. An empty slot keeps the later
        // points at their own index, on which letters, edges, arrows and rings depend.
        auto& slot = polygon.points[static_cast<std::size_t>(polygon.count++)];
        if (p) {
            slot = practicePixel(g, *p);
        }
    }
    return polygon;
}

// The edges 1-2, 2-3, ... and from three points on the closing one, where both ends are given.
void drawEdges(Canvas& canvas, const Polygon& polygon, const Look& look) {
    canvas.setPenColour(look.edge);
    canvas.setPenWidth(1);
    canvas.setPenStyle(look.dotted ? PenStyle::Dot : PenStyle::Solid);
    for (int a = 0; a < polygon.count; ++a) {
        // The last point leads back to the first: three points give the edges 0-1, 1-2 and 2-0.
        // With two points the way back would draw the same line again, and with one a line from
        // the point to itself, so the loop ends there.
        const int b = (a + 1) % polygon.count;
        if (b == 0 && polygon.count < 3) {
            break;
        }
        const auto& from = polygon.points[static_cast<std::size_t>(a)];
        const auto& to = polygon.points[static_cast<std::size_t>(b)];
        if (from && to) {
            DrawLine(canvas, from->x, from->y, to->x, to->y);
        }
    }
    canvas.setPenStyle(PenStyle::Solid);
}

// Each given point's marker, and its letter on a white box below right of it, as the lesson
// marks its points.
void drawMarks(Canvas& canvas, const Polygon& polygon, const Look& look) {
    for (int k = 0; k < polygon.count; ++k) {
        const auto& p = polygon.points[static_cast<std::size_t>(k)];
        if (!p) {
            continue;
        }
        canvas.setPenColour(look.outline);
        canvas.setBrushColour(look.fill);
        DrawMarker(canvas, p->x, p->y);
        if (look.labels) {
            // DrawMarker needed the fill colour in the brush; the letter's box needs white, so the
            // brush is set anew for each point.
            canvas.setBrushColour(clWhite);
            canvas.textOut(addPixels(p->x, 4), addPixels(p->y, 4),
                           look.image ? imageLabel(k + 1) : pointLabel(k + 1));
        }
    }
    canvas.setPenColour(clBlack);
}

void drawRing(Canvas& canvas, PixelPoint at, int radius, Colour colour, int width) {
    canvas.setPenColour(colour);
    canvas.setPenWidth(width);
    // Without a clear brush the ellipse would be filled and hide the marker it surrounds.
    canvas.setBrushClear();
    canvas.ellipse(addPixels(at.x, -radius), addPixels(at.y, -radius), addPixels(at.x, radius + 1),
                   addPixels(at.y, radius + 1));
    canvas.setPenWidth(1);
    canvas.setPenColour(clBlack);
}

void drawArrow(Canvas& canvas, PixelPoint from, PixelPoint to, Colour colour, int width) {
    canvas.setPenColour(colour);
    canvas.setPenWidth(width);
    DrawArrow(canvas, from.x, from.y, to.x, to.y);
    canvas.setPenWidth(1);
    canvas.setPenColour(clBlack);
}

// The arrows of a translation from each point of `from` to the same point of `to`.
void drawArrows(Canvas& canvas, const Polygon& from, const Polygon& to, Colour colour, int width,
                int only = -1) {
    // With `only` at -1 each pair of points gets its arrow, otherwise just the pair with that
    // index. A pair with an end not given is skipped.
    for (int k = 0; k < from.count && k < to.count; ++k) {
        const auto& a = from.points[static_cast<std::size_t>(k)];
        const auto& b = to.points[static_cast<std::size_t>(k)];
        if (a && b && (only < 0 || only == k)) {
            drawArrow(canvas, *a, *b, colour, width);
        }
    }
}

void drawRings(Canvas& canvas, const Polygon& polygon, std::span<const int> which, Colour colour) {
    for (const int k : which) {
        // The indices come from the caller and may not fit this polygon, for instance when the
        // answer is empty because no moved figure is shown. Those are passed over.
        if (k >= 0 && k < polygon.count) {
            if (const auto& p = polygon.points[static_cast<std::size_t>(k)]) {
                drawRing(canvas, *p, MarkRadius, colour, 2);
            }
        }
    }
}

void drawAllRings(Canvas& canvas, const Polygon& polygon, Colour colour) {
    // Runs over the whole array, not just up to count; the slots behind count are empty and draw
    // nothing.
    for (const auto& p : polygon.points) {
        if (p) {
            drawRing(canvas, *p, MarkRadius, colour, 2);
        }
    }
}

}  // namespace

PixelPoint practicePixel(const FrameGeometry& g, GridPoint point) {
    // XShift moves the y axis sideways and so enters x alone. Grid y grows upwards and pixel y
    // downwards, hence the minus sign below: at 25 pixels per half unit, (3, 2) lies 75 pixels
    // right of the y axis and 50 above the x axis. The 64-bit products cannot overflow.
    const std::int64_t yAxis = std::int64_t{g.OriginPx} + g.XShift;
    return {addPixels(yAxis, std::int64_t{point.x} * HalfUnitPx),
            addPixels(g.OriginPx, -std::int64_t{point.y} * HalfUnitPx)};
}

void drawPracticeFigure(Canvas& canvas, const FrameGeometry& g, const PracticePicture& picture) {
    if (picture.task == nullptr) {
        return;
    }
    const PracticeTask& task = *picture.task;
    const bool findShift = task.kind == TaskKind::FindShift;
    const Polygon figure = polygonOf(g, task.figure);
    const Polygon image = polygonOf(g, task.figure, task.shift);
    const Polygon& given = task.answersWithFigure() ? image : figure;
    // For a shift task the answer is the figure moved by the sliders, or an empty polygon when it
    // is not to be shown. For the other kinds it is the pupil's points, some of which may be empty
    // slots.
    const Polygon answer = !findShift       ? polygonOf(g, picture.answer)
                           : picture.moving ? polygonOf(g, task.figure, picture.shift)
                                            : Polygon{};
    const Look answerStyle = findShift ? MovingLook : answerLook(task);

    if (findShift) {
        drawEdges(canvas, image, TargetLook);
    }
    // Edges and arrows come first and the markers after them, so no line runs across a marker or
    // letter. Among both the answer is painted last and stays visible where it covers the target
    // or the solution.
    drawEdges(canvas, given, givenLook(task));
    if (picture.solution) {
        if (!findShift) {
            drawEdges(canvas, task.answersWithFigure() ? figure : image, solutionLook(task));
        }
        drawArrows(canvas, figure, image, clGreen, 1);
    }
    if (picture.hintPoint >= 0) {
        // The hint's arrow starts at the given point and leads to the one sought, so it runs
        // against the shift when the figure is asked for. The solution's arrows above run from
        // figure to image in either case.
        const bool back = task.answersWithFigure();
        drawArrows(canvas, back ? image : figure, back ? figure : image, HintColour, 2,
                   picture.hintPoint);
    }
    drawEdges(canvas, answer, answerStyle);
    if (findShift) {
        drawMarks(canvas, image, TargetLook);
    }
    if (picture.solution && !findShift) {
        drawMarks(canvas, task.answersWithFigure() ? figure : image, solutionLook(task));
    }
    drawMarks(canvas, given, givenLook(task));
    drawMarks(canvas, answer, answerStyle);
    if (picture.right) {
        drawAllRings(canvas, answer, clGreen);
    } else {
        drawRings(canvas, answer, picture.wrongPoints, clRed);
        // The selection's ring is smaller than a check's ring, so a wrong point that is selected
        // shows both. It is left out for a right answer and while the solution is shown.
        if (picture.selected >= 0 && picture.selected < answer.count && !picture.solution) {
            if (const auto& p = answer.points[static_cast<std::size_t>(picture.selected)]) {
                drawRing(canvas, *p, SelectedRadius, clNavy, 1);
            }
        }
    }
}

}  // namespace vs
