#pragma once

// Reads a picture of the scripted scene back from an image made of it at any scale: the
// colour where a pixel of the drawing landed, and the columns where the paper's lines start.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/scene/colour.h"
#include "scriptedscene.h"

namespace vs::test {

inline constexpr Colour MmFine = 0xFFFFC0;
inline constexpr Colour MmCoarse = 0xFFFF80;

class DrawingCheck {
public:
    // `scale`: image pixels per pixel of the drawing; `origin`: where the drawing's top-left
    // corner lies in the image.
    DrawingCheck(const QImage& image, double scale, QPointF origin = {})
        : m_image(image), m_scale(scale), m_origin(origin) {}

    // The image pixel that lies wholly inside the drawing's pixel (x, y), at its centre.
    QColor at(int x, int y) const {
        const int ix = static_cast<int>(std::floor(m_origin.x() + m_scale * (x + 0.5)));
        const int iy = static_cast<int>(std::floor(m_origin.y() + m_scale * (y + 0.5)));
        return m_image.valid(ix, iy) ? QColor(m_image.pixel(ix, iy)) : QColor();
    }

    bool is(int x, int y, Colour colour, int tolerance = 8) const {
        const QColor c = at(x, y);
        return c.isValid() && std::abs(c.red() - redOf(colour)) <= tolerance &&
               std::abs(c.green() - greenOf(colour)) <= tolerance &&
               std::abs(c.blue() - blueOf(colour)) <= tolerance;
    }

    // Image columns where runs of `colour` start along the image row through the drawing's
    // row y, between the drawing's columns from and to.
    std::vector<int> runStarts(int y, int from, int to, Colour colour) const {
        const int iy = static_cast<int>(std::floor(m_origin.y() + m_scale * (y + 0.5)));
        const int first = static_cast<int>(std::floor(m_origin.x() + m_scale * from));
        const int last = static_cast<int>(std::floor(m_origin.x() + m_scale * to));
        std::vector<int> starts;
        bool inside = false;
        for (int ix = first; ix <= last && m_image.valid(ix, iy); ++ix) {
            const QColor c(m_image.pixel(ix, iy));
            const bool match = std::abs(c.red() - redOf(colour)) <= 8 &&
                               std::abs(c.green() - greenOf(colour)) <= 8 &&
                               std::abs(c.blue() - blueOf(colour)) <= 8;
            if (match && !inside) {
                starts.push_back(ix);
            }
            inside = match;
        }
        return starts;
    }

    // Everything the scripted scene puts where it puts it: axes, ticks, markers, paper.
    void expectScriptedScene() const {
        using S = ScriptedScene;
        for (const int x : {61, 211, 311, 561, 761}) {
            EXPECT_TRUE(is(x, S::AxisRow, clBlack)) << "x axis at column " << x;
            EXPECT_FALSE(is(x, S::AxisRow - 1, clBlack)) << "x axis one pixel thick at " << x;
            EXPECT_FALSE(is(x, S::AxisRow + 1, clBlack)) << "x axis one pixel thick at " << x;
        }
        for (const int y : {61, 211, 461, 611}) {
            EXPECT_TRUE(is(S::AxisColumn, y, clBlack)) << "y axis at row " << y;
            EXPECT_FALSE(is(S::AxisColumn + 1, y, clBlack)) << "y axis one pixel thick at " << y;
        }
        for (const int x : {S::AxisColumn - 100, S::AxisColumn + 50, S::AxisColumn + 300}) {
            EXPECT_TRUE(is(x, S::AxisRow - 2, clBlack)) << "tick at column " << x;
            EXPECT_FALSE(is(x + 25, S::AxisRow - 2, clBlack)) << "no tick at column " << x + 25;
        }
        for (const QPoint p : S::PointMarks) {
            EXPECT_TRUE(is(p.x(), p.y(), clRed)) << "point marker at " << p.x() << "," << p.y();
            EXPECT_TRUE(is(p.x() - 2, p.y() + 2, clRed)) << "point marker around " << p.x();
        }
        for (const QPoint p : S::ImageMarks) {
            EXPECT_TRUE(is(p.x(), p.y(), clGreen)) << "image marker at " << p.x() << "," << p.y();
            EXPECT_TRUE(is(p.x() + 2, p.y() - 2, clGreen)) << "image marker around " << p.x();
        }
        expectPaperRow(41);
    }

    // Along row y (between two fine lines) from the left edge to column 340, clear of the
    // axes and their numbers: unit lines on columns 36, 86, ..., fine lines on 6, 16, ...,
    // white between them.
    void expectPaperRow(int y) const {
        for (int x = 0; x < 340; ++x) {
            const int fromUnit = ((x - ScriptedScene::FirstUnitLine) % 50 + 50) % 50;
            const int fromFine = ((x - ScriptedScene::FirstFineLine) % 10 + 10) % 10;
            const Colour expected = fromUnit == 0 ? MmCoarse : fromFine == 0 ? MmFine : clWhite;
            EXPECT_TRUE(is(x, y, expected)) << "paper at column " << x << ", row " << y;
        }
    }

private:
    const QImage& m_image;
    double m_scale;
    QPointF m_origin;
};

}  // namespace vs::test
