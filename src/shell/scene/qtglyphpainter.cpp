#include "shell/scene/qtglyphpainter.h"

#include <QImage>
#include <QTransform>

#include "core/scene/colour.h"
#include "shell/widgets/qtcolour.h"

namespace vs {

namespace {

constexpr std::size_t MostCachedPens = 32;

}  // namespace

QtGlyphPainter::QtGlyphPainter() {
    m_pens.reserve(MostCachedPens);
}

QtGlyphPainter::~QtGlyphPainter() {
    close();
}

void QtGlyphPainter::begin(QImage* image, double ratio) {
    m_image = image;
    m_ratio = ratio;
    m_font.setScale(ratio);
}

void QtGlyphPainter::finish() {
    m_image = nullptr;
}

void QtGlyphPainter::close() {
    for (View& view : m_views) {
        if (view.painter.isActive()) {
            view.painter.end();
        }
        view.target = QImage();
    }
}

bool QtGlyphPainter::View::shows(const QImage& image, double ratio) const {
    return painter.isActive() && target.constBits() == image.constBits() &&
           target.size() == image.size() && target.bytesPerLine() == image.bytesPerLine() &&
           target.format() == image.format() &&
           target.devicePixelRatio() == image.devicePixelRatio() && canvasRatio == ratio;
}

// Opening a painter costs a few blocks of memory and a font resolution each time, so painters
// stay open from frame to frame, one for each of the last two images (the kept background and
// the frame). Each paints on an image of our own that only views those pixels: when they move
// (a new size, a detached copy) the view is made afresh, and the frame's own image never
// carries our painter, so it can be copied, replaced or freed at any time. The painter maps
// logical to device pixels by the canvas's ratio, which may differ from the image's own ratio
// by the canvas's rounding of it.
QtGlyphPainter::View& QtGlyphPainter::view() {
    m_image->bits();  // detaches a shared image before its pixels are compared
    for (View& view : m_views) {
        if (view.shows(*m_image, m_ratio)) {
            m_lastView = &view;
            return view;
        }
    }
    View& view = m_lastView == &m_views[0] ? m_views[1] : m_views[0];
    if (view.painter.isActive()) {
        view.painter.end();
    }
    view.target = QImage(m_image->bits(), m_image->width(), m_image->height(),
                         m_image->bytesPerLine(), m_image->format());
    view.target.setDevicePixelRatio(m_image->devicePixelRatio());
    view.canvasRatio = m_ratio;
    view.painter.begin(&view.target);
    const double imageRatio = view.target.devicePixelRatio();
    if (imageRatio != m_ratio && imageRatio > 0.0) {
        view.painter.setWorldTransform(
            QTransform::fromScale(m_ratio / imageRatio, m_ratio / imageRatio));
    }
    view.hasFont = false;
    m_lastView = &view;
    return view;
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
    m_pens.push_back(PenEntry{colour, QPen(qColour(colour), 0)});
    return m_pens.back().pen;
}

void QtGlyphPainter::forgetFonts() {
    for (View& view : m_views) {
        view.hasFont = false;
    }
}

GlyphPainter::Extent QtGlyphPainter::measure(const FontSpec& font, std::string_view utf8Text) {
    if (m_font.use(font)) {
        forgetFonts();
    }
    return Extent{m_font.text(utf8Text).width, m_font.height()};
}

void QtGlyphPainter::draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
                          std::string_view utf8Text) {
    if (m_image == nullptr || ratio <= 0.0) {
        return;
    }
    if (m_font.use(font)) {
        forgetFonts();
    }
    const CanvasFont::Text& text = m_font.text(utf8Text);
    if (text.isEmpty) {
        return;
    }
    View& target = view();
    QPainter& p = target.painter;
    if (!target.hasFont) {
        p.setFont(m_font.font());
        target.hasFont = true;
    }
    p.setPen(penFor(font.colour));
    // A static text is placed by its top-left corner, the font's ascent above the baseline.
    p.drawStaticText(QPointF(deviceX / ratio, deviceY / ratio), text.layout);
}

}  // namespace vs
