/*
 * Lends the engine to the layered frame for one call at a time: m_layers decides what needs
 * drawing and calls back the paint methods, which draw each layer between beginLayer and endLayer.
 */
#include "core/frontend/framepainter.h"

#include "core/engine/lessonengine.h"

namespace vs {

void FramePainter::draw(const LessonEngine& engine) {
    // The paint callbacks dereference m_engine unchecked, so it must be set before m_layers runs.
    m_engine = &engine;
    m_layers.draw(engine.backgroundKey(), m_bitmaps.canvas(), *this);
    m_engine = nullptr;
}

bool FramePainter::keepBackground(const LessonEngine& engine) {
    m_engine = &engine;
    const bool drawn = m_layers.keepBackground(engine.backgroundKey(), *this);
    m_engine = nullptr;
    return drawn;
}

void FramePainter::paintBackground(LayerTarget target) {
    m_bitmaps.beginLayer(target, FrameLayer::Background);
    m_engine->drawBackground(m_bitmaps.canvas());
    m_bitmaps.endLayer(target, FrameLayer::Background);
}

void FramePainter::paintFigure() {
    m_bitmaps.beginLayer(LayerTarget::Frame, FrameLayer::Figure);
    m_engine->drawFigure(m_bitmaps.canvas());
    m_bitmaps.endLayer(LayerTarget::Frame, FrameLayer::Figure);
}

}  // namespace vs
