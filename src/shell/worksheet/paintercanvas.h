#pragma once

#include "core/worksheet/vectorcanvas.h"
#include "shell/worksheet/paintersink.h"

class QPainter;

namespace vs {

namespace detail {
// Built before the canvas that draws on it.
struct PainterCanvasSink {
    explicit PainterCanvasSink(QPainter& painter) : sink(painter) {}
    PainterSink sink;
};
}  // namespace detail

// The canvas of worksheets on a QPainter: the worksheet canvas's vector shapes and texts (see
// `VectorCanvas`) drawn on the painter's device. The coordinates are the frame's pixels; the
// painter's transform decides how large a pixel is on paper.
class PainterCanvas final : private detail::PainterCanvasSink, public VectorCanvas {
public:
    // `painter` must be active and stay so while the canvas draws.
    explicit PainterCanvas(QPainter& painter)
        : detail::PainterCanvasSink(painter), VectorCanvas(sink, sink) {}
};

}  // namespace vs
