/*
 * Tracks two sets of tiles across frames: the canvas records what it writes in m_figure, while
 * m_changed starts from the previous figure's tiles or from all of them. Both begin methods hand
 * the canvas a pointer to m_figure, so endFigure must follow the drawing to detach it and add the
 * new tiles to m_changed.
 */
#include "core/raster/framelayers.h"

#include <algorithm>

#include "core/raster/rastercanvas.h"

namespace vs {

bool FrameLayers::sameShape(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width == b.width && a.height == b.height && a.stride == b.stride;
}

void FrameLayers::copyBackground(const DamageTiles::Box& box) {
    // Box columns are inclusive: x1 = 3 and x2 = 5 copy three pixels.
    const std::size_t count = static_cast<std::size_t>(box.x2 - box.x1) + 1U;
    for (int y = box.y1; y <= box.y2; ++y) {
        const std::ptrdiff_t at = std::ptrdiff_t{y} * m_frame.stride + box.x1;
        std::copy_n(m_background.pixels + at, count, m_frame.pixels + at);
    }
}

void FrameLayers::beginFigure(RasterCanvas& canvas, const PixelBuffer& frame,
                              const PixelBuffer& background) {
    if (frame.width != m_frame.width || frame.height != m_frame.height) {
        m_figure.resize(frame.width, frame.height);
        m_changed.resize(frame.width, frame.height);
        m_wholeFrame = true;
    }
    m_frame = frame;
    m_background = background;
    const bool copyable = frame.pixels != nullptr && background.pixels != nullptr &&
                          frame.width > 0 && frame.height > 0 && sameShape(frame, background);
    if (m_wholeFrame || !copyable) {
        m_changed.markAll();
        if (copyable) {
            copyBackground({0, 0, frame.width - 1, frame.height - 1});
        }
        // Stays set while copying is impossible, so the first usable background is copied whole.
        m_wholeFrame = !copyable;
    } else {
        // Must come before m_figure is cleared, since the old marks are needed here and for the
        // copying.
        m_changed = m_figure;  // the same size: copies the marks, takes no new memory
        m_figure.forEachBox([this](const DamageTiles::Box& box) { copyBackground(box); });
    }
    m_figure.clear();
    canvas.setDamage(&m_figure);
}

void FrameLayers::beginOverBackground(RasterCanvas& canvas, const PixelBuffer& frame) {
    if (frame.width != m_frame.width || frame.height != m_frame.height) {
        m_figure.resize(frame.width, frame.height);
        m_changed.resize(frame.width, frame.height);
    }
    m_frame = frame;
    // The frame already holds the whole background, so the next beginFigure need only restore this
    // figure's tiles.
    m_wholeFrame = false;
    m_changed.markAll();
    m_figure.clear();
    canvas.setDamage(&m_figure);
}

void FrameLayers::endFigure(RasterCanvas& canvas) {
    canvas.setDamage(nullptr);
    m_changed.unite(m_figure);
}

}  // namespace vs
