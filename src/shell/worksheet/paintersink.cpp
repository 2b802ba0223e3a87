/*
 * Turns each shape or text it is given into one QPainter call, after setting the pen, brush or
 * font that call needs. The painter keeps those settings between calls, so a shape sets both the
 * ones it uses and the ones it must switch off. Coordinates go through unscaled, leaving size and
 * position on the device to the painter's transform.
 */
#include "shell/worksheet/paintersink.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include "shell/widgets/qtcolour.h"

namespace vs {

namespace {

QRectF rectOf(const VectorBox& box) {
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

void PainterSink::usePen(const VectorStroke& stroke) {
    QPen pen(qColour(stroke.colour), stroke.width);
    // A flat cap ends the stroke exactly at its end points; Qt's default square cap would lengthen
    // it by half the pen width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(stroke.bevelled ? Qt::BevelJoin : Qt::MiterJoin);
    if (stroke.dotted) {
        pen.setDashPattern({3.0, 3.0});  // in pen widths: three on, three off
    }
    m_painter.setPen(pen);
}

void PainterSink::useBrush(std::optional<Colour> fill) {
    if (fill) {
        m_painter.setBrush(qColour(*fill));
    } else {
        // Without this reset the shape would be filled with the brush of an earlier call.
        m_painter.setBrush(Qt::NoBrush);
    }
}

void PainterSink::fillBox(const VectorBox& box, Colour colour) {
    m_painter.fillRect(rectOf(box), qColour(colour));
}

void PainterSink::strokeLine(VectorPoint from, VectorPoint to, const VectorStroke& stroke) {
    usePen(stroke);
    m_painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterSink::rectangle(const VectorBox& box, const VectorStroke& stroke,
                            std::optional<Colour> fill) {
    usePen(stroke);
    useBrush(fill);
    m_painter.drawRect(rectOf(box));
}

void PainterSink::ellipse(const VectorBox& box, const VectorStroke& stroke,
                          std::optional<Colour> fill) {
    usePen(stroke);
    useBrush(fill);
    m_painter.drawEllipse(rectOf(box));
}

void PainterSink::polygon(std::span<const VectorPoint> corners,
                          const std::optional<VectorStroke>& stroke, std::optional<Colour> fill) {
    // The member vector keeps its capacity from one polygon to the next.
    m_corners.clear();
    for (const VectorPoint& corner : corners) {
        m_corners.emplace_back(corner.x, corner.y);
    }
    if (stroke) {
        usePen(*stroke);
    } else {
        m_painter.setPen(Qt::NoPen);
    }
    useBrush(fill);
    m_painter.drawPolygon(m_corners.data(), static_cast<int>(m_corners.size()), Qt::OddEvenFill);
}

void PainterSink::text(double x, double baseline, const FontSpec& font, std::string_view utf8Text) {
    // The face comes from the same m_measure that answers measure(), so the letters fit the
    // extents the layout was given.
    m_painter.setFont(m_measure.face(font));
    m_painter.setPen(qColour(font.colour));
    m_painter.drawText(QPointF(x, baseline),
                       QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

}  // namespace vs
