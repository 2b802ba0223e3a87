#include "shell/widgets/glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/scene/colour.h"
#include "shell/widgets/qtcolour.h"

namespace vs {
namespace {

QImage transparentImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Pixel-exact lines: aliased, one pixel wide, end points included.
void setPixelPen(QPainter& painter, Colour colour) {
    QPen pen(qColour(colour), 1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void drawGridLines(QImage& image, Colour colour, std::initializer_list<int> places, int from,
                   int to) {
    QPainter painter(&image);
    setPixelPen(painter, colour);
    for (const int place : places) {
        painter.drawLine(place, from, place, to);
        painter.drawLine(from, place, to, place);
    }
}

}  // namespace

QPixmap millimetrePaperGlyph() {
    QImage image = transparentImage(17);
    drawGridLines(image, 0x008080, {1, 4, 7, 10, 13, 16}, 1, 16);
    return QPixmap::fromImage(image);
}

QPixmap gridGlyph() {
    QImage image = transparentImage(17);
    drawGridLines(image, clBlack, {3, 8, 13}, 1, 15);
    return QPixmap::fromImage(image);
}

QPixmap axesGlyph() {
    QImage image = transparentImage(20);
    QPainter painter(&image);
    constexpr int originX = 7;
    constexpr int originY = 11;
    setPixelPen(painter, clBlack);
    // x axis with its head at the right, y axis with its head at the top.
    painter.drawLine(1, originY, 18, originY);
    painter.drawLine(16, originY - 2, 18, originY);
    painter.drawLine(16, originY + 2, 18, originY);
    painter.drawLine(originX, 18, originX, 1);
    painter.drawLine(originX - 2, 3, originX, 1);
    painter.drawLine(originX + 2, 3, originX, 1);
    // One wave of a sine through the origin, a full period over 12 pixels.
    setPixelPen(painter, clBlue);
    QPolygon curve;
    for (int x = 2; x <= 17; ++x) {
        const double phase = (x - originX) * 2.0 * M_PI / 12.0;
        curve << QPoint(x, originY - qRound(5.0 * std::sin(phase)));
    }
    painter.drawPolyline(curve);
    painter.end();
    return QPixmap::fromImage(image);
}

namespace {

// One facet of the star: the triangle from the raised centre to two neighbouring rim points.
// Lit from the upper left and the front, the two sides of each point come out bright and dark.
QColor facetShade(QPointF centre, double height, QPointF a, QPointF b) {
    const double ax = a.x() - centre.x();
    const double ay = a.y() - centre.y();
    const double bx = b.x() - centre.x();
    const double by = b.y() - centre.y();
    // Normal of the plane through (0, 0, height), (ax, ay, 0) and (bx, by, 0).
    double nx = height * (by - ay);
    double ny = height * (ax - bx);
    double nz = ax * by - ay * bx;
    if (nz < 0.0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    constexpr double lx = -0.5;
    constexpr double ly = -0.5;
    constexpr double lz = 0.7071;
    const double light = length > 0.0 ? (nx * lx + ny * ly + nz * lz) / length : 1.0;
    const double t = std::clamp(light, 0.0, 1.0);  // 0 dark .. 1 bright
    const auto mix = [t](int dark, int bright) { return qRound(dark + (bright - dark) * t); };
    return {mix(196, 255), mix(86, 212), mix(0, 110)};
}

QImage starImage(int side) {
    QImage image = transparentImage(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(side / 2.0, side / 2.0);
    const double outer = side * 0.48;
    const double inner = side * 0.2;
    std::array<QPointF, 16> rim;  // tips at even indices, notches at odd ones
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const double angle = -M_PI / 2.0 + static_cast<double>(i) * M_PI / 8.0;
        const double radius = i % 2 == 0 ? outer : inner;
        rim[i] = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    const QPolygonF outline(rim.begin(), rim.end());
    painter.setPen(Qt::NoPen);
    // The silhouette first, so that the smoothed seams between facets show orange, not ground.
    painter.setBrush(QColor(230, 120, 10));
    painter.drawPolygon(outline);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const QPointF a = rim[i];
        const QPointF b = rim[(i + 1) % rim.size()];
        painter.setBrush(facetShade(centre, outer * 0.45, a, b));
        painter.drawPolygon(QPolygonF({centre, a, b}));
    }
    QPen edge(QColor(140, 62, 0), std::max(1.0, side / 48.0));
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    painter.end();
    return image;
}

}  // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(starImage(side)));
    }
    return icon;
}

}  // namespace vs
