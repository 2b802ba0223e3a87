/*
 * Chooses for each frame between painting the background straight into it and restoring the last
 * figure's tiles from a kept copy. m_frameKey and m_keptKey say which background each bitmap
 * holds, and an empty key forces a repaint. keepBackground can fill the kept copy between frames,
 * sparing the next draw that work.
 */
#include "core/raster/layeredframe.h"

namespace vs {

bool LayeredFrame::sameShape(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width == b.width && a.height == b.height && a.stride == b.stride &&
           a.ratio == b.ratio && a.layout == b.layout;
}

bool LayeredFrame::keepable(const PixelBuffer& frame, const PixelBuffer& kept) {
    return frame.pixels != nullptr && kept.pixels != nullptr && frame.width > 0 &&
           frame.height > 0 && sameShape(frame, kept);
}

void LayeredFrame::forget() {
    m_frameKey.reset();
    m_keptKey.reset();
}

void LayeredFrame::draw(const BackgroundKey& key, RasterCanvas& canvas, LayerPainter& painter) {
    const PixelBuffer frame = painter.bitmap(LayerTarget::Frame);
    if (!sameShape(frame, m_shape)) {
        forget();
        m_shape = frame;
    }
    m_backgroundDrawn = false;
    // The kept bitmap is asked for only once the frame holds this background: a front end
    // may make it when first asked.
    const PixelBuffer kept =
        m_frameKey == key ? painter.bitmap(LayerTarget::KeptBackground) : PixelBuffer{};
    // With keys A, A, B and no keepBackground calls, the first frame paints the frame bitmap, the
    // second the kept one, and the third the frame again, leaving A kept.
    const bool figureOnly = m_frameKey == key && keepable(frame, kept);
    if (figureOnly) {
        // The kept bitmap must be current before beginFigure copies tiles from it.
        if (m_keptKey != key) {
            painter.paintBackground(LayerTarget::KeptBackground);
            m_keptKey = key;
            m_backgroundDrawn = true;
        }
        m_layers.beginFigure(canvas, frame, kept);
    } else {
        // Painted before recording starts, so m_figure holds the figure's tiles alone.
        painter.paintBackground(LayerTarget::Frame);
        m_frameKey = key;
        m_backgroundDrawn = true;
        m_layers.beginOverBackground(canvas, frame);
    }
    painter.paintFigure();
    m_layers.endFigure(canvas);
    m_wholeChanged = !figureOnly;
}

bool LayeredFrame::keepBackground(const BackgroundKey& key, LayerPainter& painter) {
    // The keys are compared first, so no bitmap is requested when there is nothing to keep.
    if (m_frameKey != key || m_keptKey == key ||
        !sameShape(painter.bitmap(LayerTarget::Frame), m_shape) ||
        !keepable(painter.bitmap(LayerTarget::Frame),
                  painter.bitmap(LayerTarget::KeptBackground))) {
        return false;
    }
    painter.paintBackground(LayerTarget::KeptBackground);
    m_keptKey = key;
    return true;
}

}  // namespace vs
