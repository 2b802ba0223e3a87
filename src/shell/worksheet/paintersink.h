#pragma once

#include <QPointF>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/worksheet/textmeasure.h"
#include "core/worksheet/vectorsink.h"
#include "shell/worksheet/screentextmeasure.h"

class QPainter;

namespace vs {

// Vector shapes and texts through QPainter, on any paint device (an SVG generator, a PDF
// writer, a printer, a large image), texts measured and written in the screen's fonts.
class PainterSink final : public VectorSink, public TextMeasure {
public:
    // `painter` must be active and stay so while the sink draws.
    explicit PainterSink(QPainter& painter) : m_painter(painter) {}

    void fillBox(const VectorBox& box, Colour colour) override;
    void strokeLine(VectorPoint from, VectorPoint to, const VectorStroke& stroke) override;
    void rectangle(const VectorBox& box, const VectorStroke& stroke,
                   std::optional<Colour> fill) override;
    void ellipse(const VectorBox& box, const VectorStroke& stroke,
                 std::optional<Colour> fill) override;
    void polygon(std::span<const VectorPoint> corners, const std::optional<VectorStroke>& stroke,
                 std::optional<Colour> fill) override;
    void text(double x, double baseline, const FontSpec& font, std::string_view utf8Text) override;

    TextExtent measure(const FontSpec& font, std::string_view utf8Text) override {
        return m_measure.measure(font, utf8Text);
    }

private:
    void usePen(const VectorStroke& stroke);
    void useBrush(std::optional<Colour> fill);

    QPainter& m_painter;
    ScreenTextMeasure m_measure;
    std::vector<QPointF> m_corners;
};

}  // namespace vs
