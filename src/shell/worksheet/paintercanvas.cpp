#include "shell/worksheet/paintercanvas.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/scene/colour.h"
#include "shell/widgets/qtcolour.h"

namespace vs {

namespace {

// A pen wider than this is a mistake; holding it here keeps the painter's numbers sane.
constexpr int WidestPen = 1000;

struct Box {
    double x1, y1, x2, y2;  // covers x1..x2-1, y1..y2-1
    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

Box normalised(int x1, int y1, int x2, int y2) {
    return Box{static_cast<double>(std::min(x1, x2)), static_cast<double>(std::min(y1, y2)),
               static_cast<double>(std::max(x1, x2)), static_cast<double>(std::max(y1, y2))};
}

QPointF centreOf(PixelPoint p) {
    return {static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5};
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : m_painter(painter) {}

QLineF PainterCanvas::strokeOf(int x1, int y1, int x2, int y2) {
    const auto dx = static_cast<double>(static_cast<std::int64_t>(x2) - x1);
    const auto dy = static_cast<double>(static_cast<std::int64_t>(y2) - y1);
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0.0) {
        return {};
    }
    const QPointF halfStep(dx / steps / 2.0, dy / steps / 2.0);
    return {centreOf({x1, y1}) - halfStep, centreOf({x2, y2}) - halfStep};
}

void PainterCanvas::usePen() {
    QPen qtPen(qColour(pen().colour), std::clamp(pen().width, 1, WidestPen));
    qtPen.setCapStyle(Qt::FlatCap);
    qtPen.setJoinStyle(Qt::MiterJoin);
    if (pen().style == PenStyle::Dot) {
        qtPen.setDashPattern({3.0, 3.0});  // in pen widths: three pixels on, three off
    }
    m_painter.setPen(qtPen);
}

void PainterCanvas::useBrush() {
    if (brush().style == BrushStyle::Solid) {
        m_painter.setBrush(qColour(brush().colour));
    } else {
        m_painter.setBrush(Qt::NoBrush);
    }
}

void PainterCanvas::line(int x1, int y1, int x2, int y2) {
    const QLineF stroke = strokeOf(x1, y1, x2, y2);
    if (stroke.isNull()) {
        return;
    }
    usePen();
    m_painter.drawLine(stroke);
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    const bool plainPen = pen().style == PenStyle::Solid && pen().width <= 1;
    if (plainPen && (box.width() <= 2.0 || box.height() <= 2.0)) {
        // All outline: the pen covers the whole box.
        m_painter.fillRect(QRectF(box.x1, box.y1, box.width(), box.height()),
                           qColour(pen().colour));
        return;
    }
    if (plainPen) {
        // The 1-pixel outline runs through the centres of the box's outer pixels; the brush
        // fills what lies inside it.
        usePen();
        useBrush();
        m_painter.drawRect(
            QRectF(box.x1 + 0.5, box.y1 + 0.5, box.width() - 1.0, box.height() - 1.0));
        return;
    }
    if (brush().style == BrushStyle::Solid && box.width() > 2.0 && box.height() > 2.0) {
        m_painter.fillRect(
            QRectF(box.x1 + 1.0, box.y1 + 1.0, box.width() - 2.0, box.height() - 2.0),
            qColour(brush().colour));
    }
    // A dotted or wide outline goes round the corners as four lines, as on the screen.
    const int left = static_cast<int>(box.x1);
    const int top = static_cast<int>(box.y1);
    const int right = static_cast<int>(box.x2) - 1;
    const int bottom = static_cast<int>(box.y2) - 1;
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    usePen();
    useBrush();
    m_painter.drawEllipse(
        QRectF(box.x1 + 0.5, box.y1 + 0.5, box.width() - 1.0, box.height() - 1.0));
}

void PainterCanvas::polygon(std::span<const PixelPoint> corners) {
    if (corners.empty()) {
        return;
    }
    m_corners.clear();
    for (const PixelPoint& corner : corners) {
        m_corners.push_back(centreOf(corner));
    }
    const bool plainPen = pen().style == PenStyle::Solid;
    if (corners.size() >= 3 && (plainPen || brush().style == BrushStyle::Solid)) {
        // One closed shape: its inside by the even-odd rule, its outline through the corners'
        // pixel centres unless the outline is dotted (drawn below, dot by dot as on screen).
        if (plainPen) {
            // A bevelled corner keeps a sharp tip, such as an arrow's, inside its end pixel,
            // where a mitred one would run past it.
            usePen();
            QPen bevelled = m_painter.pen();
            bevelled.setJoinStyle(Qt::BevelJoin);
            m_painter.setPen(bevelled);
        } else {
            m_painter.setPen(Qt::NoPen);
        }
        useBrush();
        m_painter.drawPolygon(m_corners.data(), static_cast<int>(m_corners.size()),
                              Qt::OddEvenFill);
        if (plainPen) {
            return;
        }
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint from = corners[i];
        const PixelPoint to = corners[(i + 1) % corners.size()];
        line(from.x, from.y, to.x, to.y);
    }
}

const QFont& PainterCanvas::textFont() {
    if (m_font.use(font())) {
        // Name the face that is really used, so that a viewer of the file shows the same
        // letters in the boxes measured for them.
        m_textFont = m_font.font();
        const QString face = QFontInfo(m_textFont).family();
        m_textFont.setFamilies({face});
    }
    return m_textFont;
}

void PainterCanvas::textOut(int x, int y, std::string_view utf8Text) {
    const QFont& face = textFont();
    const CanvasFont::Text& text = m_font.text(utf8Text);
    if (brush().style == BrushStyle::Solid && text.width > 0) {
        m_painter.fillRect(QRectF(x, y, text.width, m_font.height()), qColour(brush().colour));
    }
    if (text.isEmpty) {
        return;
    }
    m_painter.setFont(face);
    m_painter.setPen(qColour(font().colour));
    const int ascent = QFontMetrics(face).ascent();
    m_painter.drawText(QPointF(x, static_cast<double>(y) + ascent),
                       QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

}  // namespace vs
