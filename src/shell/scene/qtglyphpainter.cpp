#include "shell/scene/qtglyphpainter.h"

#include <QImage>
#include <QTransform>

#include "core/scene/colour.h"

namespace vs {

namespace {

constexpr std::size_t MostCachedPens = 32;

}  // namespace

QtGlyphPainter::QtGlyphPainter() {
    m_pens.reserve(MostCachedPens);
}

QtGlyphPainter::~QtGlyphPainter() {
    finish();
}

void QtGlyphPainter::begin(QImage* image, double ratio) {
    finish();
    m_image = image;
    m_ratio = ratio;
    m_font.setScale(ratio);
}

void QtGlyphPainter::finish() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_image = nullptr;
}

// The painter maps logical to device pixels by the canvas's ratio, which may differ from the
// image's own ratio by the canvas's rounding of it.
QPainter& QtGlyphPainter::painter() {
    if (!m_painter.isActive()) {
        m_painter.begin(m_image);
        const double imageRatio = m_image->devicePixelRatio();
        if (imageRatio != m_ratio && imageRatio > 0.0) {
            m_painter.setWorldTransform(
                QTransform::fromScale(m_ratio / imageRatio, m_ratio / imageRatio));
        }
        m_painterHasFont = false;
    }
    return m_painter;
}

const QPen& QtGlyphPainter::penFor(Colour colour) {
    for (const PenEntry& entry : m_pens) {
        if (entry.colour == colour) {
            return entry.pen;
        }
    }
    if (m_pens.size() >= MostCachedPens) {
        m_pens.clear();
    }
    m_pens.push_back(PenEntry{colour, QPen(QColor::fromRgb(0xFF000000U | toRgb(colour)), 0)});
    return m_pens.back().pen;
}

GlyphPainter::Extent QtGlyphPainter::measure(const FontSpec& font, std::string_view utf8Text) {
    if (m_font.use(font)) {
        m_painterHasFont = false;
    }
    return Extent{m_font.text(utf8Text).width, m_font.height()};
}

void QtGlyphPainter::draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
                          std::string_view utf8Text) {
    if (m_image == nullptr || ratio <= 0.0) {
        return;
    }
    if (m_font.use(font)) {
        m_painterHasFont = false;
    }
    const CanvasFont::Text& text = m_font.text(utf8Text);
    if (text.isEmpty) {
        return;
    }
    QPainter& p = painter();
    if (!m_painterHasFont) {
        p.setFont(m_font.font());
        m_painterHasFont = true;
    }
    p.setPen(penFor(font.colour));
    // A static text is placed by its top-left corner, the font's ascent above the baseline.
    p.drawStaticText(QPointF(deviceX / ratio, deviceY / ratio), text.layout);
}

}  // namespace vs
