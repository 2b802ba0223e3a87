// The canvas keeps its text painter open from frame to frame; each frame's glyphs must still
// land in the pixels of the image that frame is drawn on, whatever became of the image before:
// copied and detached, replaced by a new one, or alternating with a second image.
#include <gtest/gtest.h>

#include <QImage>

#include "pixelimage.h"
#include "shell/scene/qimagecanvas.h"

namespace vs {
namespace {

using test::countOf;
using test::filledImage;

constexpr Colour Paper = 0x336699;
constexpr int Width = 160;
constexpr int Height = 60;

void drawFrame(QImageCanvas& canvas, QImage& image) {
    canvas.begin(&image);
    canvas.setBrushClear();
    canvas.textOut(10, 20, "Verschiebung AB");
    canvas.end();
}

// The same frame drawn by a canvas that has never drawn before.
QImage freshFrame() {
    QImage image = filledImage(Width, Height, Paper);
    QImageCanvas canvas;
    drawFrame(canvas, image);
    return image;
}

TEST(GlyphReuseTest, AFreshFrameHasGlyphs) {
    const QImage reference = freshFrame();
    EXPECT_LT(countOf(reference, Paper), Width * Height) << "the text must leave pixels";
}

TEST(GlyphReuseTest, AFrameAfterACopyOfTheImageIsDrawnIntoTheImageNotTheCopy) {
    const QImage reference = freshFrame();
    QImageCanvas canvas;
    QImage frame = filledImage(Width, Height, Paper);
    drawFrame(canvas, frame);
    const QImage copy = frame;       // shares the pixels until one of them is written
    frame.fill(test::rgbOf(Paper));  // detaches: the frame has new pixels now
    drawFrame(canvas, frame);
    EXPECT_EQ(frame, reference);
    EXPECT_EQ(copy, reference) << "the copy keeps the first frame and nothing more";
}

TEST(GlyphReuseTest, AFrameOnAReplacedImageIsDrawnIntoTheNewImage) {
    const QImage reference = freshFrame();
    QImageCanvas canvas;
    QImage frame = filledImage(Width, Height, Paper);
    drawFrame(canvas, frame);
    frame = filledImage(Width + 20, Height, Paper);  // the old pixels are freed
    drawFrame(canvas, frame);
    EXPECT_EQ(frame.copy(0, 0, Width, Height), reference);
    frame = filledImage(Width, Height, Paper);
    drawFrame(canvas, frame);
    EXPECT_EQ(frame, reference);
}

TEST(GlyphReuseTest, FramesAlternatingBetweenImagesEachGetTheirGlyphs) {
    const QImage reference = freshFrame();
    QImageCanvas canvas;
    QImage background = filledImage(Width, Height, Paper);
    QImage frame = filledImage(Width, Height, Paper);
    QImage third = filledImage(Width, Height, Paper);
    for (int round = 0; round < 3; ++round) {
        for (QImage* image : {&background, &frame, &third}) {
            image->fill(test::rgbOf(Paper));
            drawFrame(canvas, *image);
            EXPECT_EQ(*image, reference) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace vs
