// The raster canvas draws markers and arrow heads itself; at ratio 1 they must cover the
// pixels that Qt's aliased QPainter gave them before, so that the pupil sees no change.
// QPainter is the reference here, drawn on its own image: ellipses with a cosmetic pen
// (width 0) and a brush, the inside of arrow heads with a brush alone, as the desktop used to
// draw them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/raster/polygonfill.h"
#include "core/scene/primitives.h"
#include "pixelimage.h"
#include "shell/scene/qimagecanvas.h"

namespace vs {
namespace {

using test::filledImage;
using test::rgbOf;

constexpr int Size = 200;

QPen referencePen(Colour colour) {
    QPen pen(QColor::fromRgb(rgbOf(colour)), 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The ellipse in the box (x1, y1)-(x2, y2): Qt's rectangle of a 1-pixel pen covers one pixel
// more each way than its width and height.
QImage qtEllipse(int x1, int y1, int x2, int y2, int size = Size) {
    QImage image = filledImage(size, size, clWhite);
    QPainter p(&image);
    p.setPen(referencePen(clBlack));
    p.setBrush(QColor::fromRgb(rgbOf(clRed)));
    p.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    p.end();
    return image;
}

template <typename Draw>
QImage canvasImage(Draw draw, int size = Size) {
    QImage image = filledImage(size, size, clWhite);
    QImageCanvas canvas;
    canvas.begin(&image);
    draw(canvas);
    canvas.end();
    return image;
}

TEST(QPainterParityTest, MarkersCoverTheSamePixels) {
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{100, 100}, {4, 4}, {37, 161}}) {
        const QImage ours = canvasImage([&](Canvas& c) {
            c.setPenColour(clBlack);
            c.setBrushColour(clRed);
            DrawMarker(c, x, y);
        });
        EXPECT_EQ(differingPixels(ours, qtEllipse(x - 4, y - 4, x + 5, y + 5)), 0)
            << "marker at " << x << ',' << y;
    }
}

// Ellipses of other sizes: the same pixels for every ellipse that is at least as tall as it
// is wide. Wider ones differ where Qt's stepping breaks off before the box's sides (its
// outline then leaves the box, has gaps or stops short of the sides), which the raster
// canvas closes instead; the lesson draws no such ellipse.
TEST(QPainterParityTest, EllipsesNoWiderThanTallCoverTheSamePixels) {
    for (int w = 2; w <= 48; ++w) {
        for (int h = w; h <= 48; ++h) {
            const QImage ours = canvasImage(
                [&](Canvas& c) {
                    c.setPenColour(clBlack);
                    c.setBrushColour(clRed);
                    c.ellipse(5, 5, 5 + w, 5 + h);
                },
                56);
            EXPECT_EQ(differingPixels(ours, qtEllipse(5, 5, 5 + w, 5 + h, 56)), 0)
                << w << " x " << h;
        }
    }
}

// The arrow as the desktop drew it before: the head's inside filled by QPainter with the
// even-odd rule, the shaft and the head's outline as 1-pixel lines, which the desktop has
// always drawn itself (Qt's cosmetic lines round some steps the other way and were never
// used for the frame).
QImage desktopArrow(int x1, int y1, int x2, int y2) {
    // DrawArrow itself says where the head's corners are.
    class Corners final : public Canvas {
    public:
        void line(int, int, int, int) override {}
        void rectangle(int, int, int, int) override {}
        void ellipse(int, int, int, int) override {}
        void polygon(std::span<const PixelPoint> c) override { head.assign(c.begin(), c.end()); }
        void textOut(int, int, std::string_view) override {}
        std::vector<PixelPoint> head;
    } recorder;
    DrawArrow(recorder, x1, y1, x2, y2);
    QImage image = filledImage(Size, Size, clWhite);
    QImageCanvas lines;
    lines.begin(&image);
    lines.setPenColour(clBlue);
    lines.line(x1, y1, x2, y2);
    lines.end();
    std::vector<QPointF> points;
    for (const PixelPoint& c : recorder.head) {
        points.emplace_back(c.x, c.y);
    }
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(rgbOf(clBlue)));
    p.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    p.end();
    lines.begin(&image);
    for (std::size_t i = 0; i < recorder.head.size(); ++i) {
        const PixelPoint a = recorder.head[i];
        const PixelPoint b = recorder.head[(i + 1) % recorder.head.size()];
        lines.line(a.x, a.y, b.x, b.y);
    }
    lines.end();
    return image;
}

TEST(QPainterParityTest, ArrowHeadsCoverTheSamePixels) {
    for (int degrees = 0; degrees < 360; degrees += 5) {
        for (const int length : {15, 23, 40, 71}) {
            const double angle = degrees * std::numbers::pi / 180.0;
            const int x2 = 100 + static_cast<int>(std::lround(length * std::cos(angle)));
            const int y2 = 100 - static_cast<int>(std::lround(length * std::sin(angle)));
            const QImage ours = canvasImage([&](Canvas& c) {
                c.setPenColour(clBlue);
                DrawArrow(c, 100, 100, x2, y2);
            });
            EXPECT_EQ(differingPixels(ours, desktopArrow(100, 100, x2, y2)), 0)
                << "arrow to " << x2 << ',' << y2;
        }
    }
}

// The insides alone, without the outline that covers their edges: polygons with corners on
// whole pixels, some reaching beyond the image, filled by the core and by QPainter.
TEST(QPainterParityTest, PolygonInsidesCoverTheSamePixels) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> inside(2, 61);
    std::uniform_int_distribution<int> across(-40, 100);
    for (int k = 0; k < 600; ++k) {
        const int corners = k < 400 ? 3 : 3 + k % 5;
        std::vector<PixelPoint> polygon;
        std::vector<QPointF> points;
        for (int i = 0; i < corners; ++i) {
            const PixelPoint p = k < 300 ? PixelPoint{inside(random), inside(random)}
                                         : PixelPoint{across(random), across(random)};
            polygon.push_back(p);
            points.emplace_back(p.x, p.y);
        }
        QImage ours = filledImage(64, 64, clWhite);
        PixelRaster raster(PixelBuffer{reinterpret_cast<std::uint32_t*>(ours.bits()),
                                       ours.bytesPerLine() / 4, 64, 64});
        PolygonFill fill;
        fill.fill(raster, polygon, rgbOf(clBlue));
        QImage qt = filledImage(64, 64, clWhite);
        QPainter p(&qt);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(rgbOf(clBlue)));
        p.drawPolygon(points.data(), corners, Qt::OddEvenFill);
        p.end();
        EXPECT_EQ(differingPixels(ours, qt), 0) << "polygon " << k;
    }
}

}  // namespace
}  // namespace vs
