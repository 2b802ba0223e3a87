/*
 * Measures texts with m_font and finds the font family really in use, which face() stores in
 * m_face.
 */
#include "shell/worksheet/screentextmeasure.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

namespace vs {

const QFont& ScreenTextMeasure::face(const FontSpec& font) {
    if (m_font.use(font)) {
        m_face = m_font.font();
        const QString family = QFontInfo(m_face).family();
        m_face.setFamilies({family});
    }
    return m_face;
}

TextExtent ScreenTextMeasure::measure(const FontSpec& font, std::string_view utf8Text) {
    // Must come first: it sets m_font to `font`, and the calls below measure with whatever m_font
    // holds.
    const QFont& used = face(font);
    return {m_font.text(utf8Text).width, m_font.height(), QFontMetrics(used).ascent()};
}

}  // namespace vs
