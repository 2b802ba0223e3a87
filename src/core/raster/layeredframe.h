#pragma once

#include <optional>

#include "core/raster/damagetiles.h"
#include "core/raster/framelayers.h"
#include "core/raster/pixelbuffer.h"
#include "core/scene/framecomposer.h"

namespace vs {

class RasterCanvas;

// The two bitmaps a front end keeps for the drawing: the frame it shows and the kept
// background.
enum class LayerTarget { Frame, KeptBackground };

// What draws the layers: the front end begins its canvas on one of its bitmaps, with whatever
// its texts need, and lets the engine draw the layer.
class LayerPainter {
public:
    virtual PixelBuffer bitmap(LayerTarget target) = 0;
    virtual void paintBackground(LayerTarget target) = 0;
    virtual void paintFigure() = 0;  // into the frame

protected:
    LayerPainter() = default;
    ~LayerPainter() = default;
    LayerPainter(const LayerPainter&) = default;
    LayerPainter& operator=(const LayerPainter&) = default;
};

// Draws the lesson's frames in two layers with as few passes over the bitmap as there can be.
// A frame whose background changed (a switch, a new size) draws it straight into the frame,
// then the figure over it: nothing is copied. The kept background is drawn after that frame is
// shown (keepBackground, when the front end has nothing else to do), or at the latest by the
// next frame that needs it. From then on a new figure needs only the tiles that the last
// figure wrote copied back from the kept background. The frame's pixels are always those of
// the background with the figure drawn over it.
class LayeredFrame {
public:
    // Draws the frame whose background has `key` into the painter's frame bitmap.
    void draw(const BackgroundKey& key, RasterCanvas& canvas, LayerPainter& painter);
    // Draws the kept background if the frame's background (still `key`) is not yet kept.
    // Returns whether it drew.
    bool keepBackground(const BackgroundKey& key, LayerPainter& painter);
    bool keptBehind() const { return m_frameKey.has_value() && m_keptKey != m_frameKey; }
    // The bitmaps were made anew: the next frame draws everything.
    void forget();

    // The tiles whose pixels the last frame may have changed (all after a new background).
    const DamageTiles& changed() const { return m_layers.changed(); }
    bool wholeChanged() const { return m_wholeChanged; }
    // Whether the last frame drew a background, into the frame or the kept bitmap.
    bool backgroundDrawn() const { return m_backgroundDrawn; }

private:
    static bool sameShape(const PixelBuffer& a, const PixelBuffer& b);
    static bool keepable(const PixelBuffer& frame, const PixelBuffer& kept);

    std::optional<BackgroundKey> m_frameKey;  // the background under the frame's figure
    std::optional<BackgroundKey> m_keptKey;   // the background the kept bitmap holds
    PixelBuffer m_shape;                      // the last frame's size, row length and ratio
    FrameLayers m_layers;
    bool m_wholeChanged = true;
    bool m_backgroundDrawn = false;
};

}  // namespace vs
