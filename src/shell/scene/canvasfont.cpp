#include "shell/scene/canvasfont.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>

#include "core/scene/fontpixels.h"

namespace vs {

namespace {

// Bounds the memory the cache can take when texts keep changing.
constexpr std::size_t MostCachedTexts = 256;

}  // namespace

bool CanvasFont::use(const FontSpec& wanted) {
    if (m_valid && wanted == m_current) {
        return false;
    }
    m_name.assign(wanted.name);
    m_current = wanted;
    m_current.name = m_name;
    m_valid = true;

    // Verdana is rarely installed outside Windows: fall back to DejaVu Sans, then to whatever
    // sans-serif face the system offers.
    m_font = QFont();
    m_font.setFamilies({QString::fromUtf8(m_name.data(), static_cast<qsizetype>(m_name.size())),
                        QStringLiteral("DejaVu Sans")});
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPixelSize(fontPixelSize(wanted.sizePt));
    m_font.setBold(wanted.bold);
    m_font.setItalic(wanted.italic);
    m_font.setUnderline(wanted.underline);
    m_font.setStrikeOut(wanted.strikeOut);
    const QFontMetrics metrics(m_font);
    m_height = metrics.ascent() + metrics.descent();
    clearTexts();
    return true;
}

void CanvasFont::setScale(double scale) {
    if (scale != m_scale) {
        m_scale = scale;
        clearTexts();
    }
}

void CanvasFont::clearTexts() {
    m_texts.clear();
    m_last = nullptr;
}

// A text is measured and then drawn: the second look finds it without hashing.
const CanvasFont::Text& CanvasFont::text(std::string_view utf8Text) {
    if (m_last != nullptr && m_last->first == utf8Text) {
        return m_last->second;
    }
    if (const auto found = m_texts.find(utf8Text); found != m_texts.end()) {
        m_last = &*found;
        return found->second;
    }
    if (m_texts.size() >= MostCachedTexts) {
        clearTexts();
    }
    const QString converted =
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    Text entry;
    entry.layout.setTextFormat(Qt::PlainText);
    entry.layout.setText(converted);
    entry.layout.prepare(QTransform::fromScale(m_scale, m_scale), m_font);
    entry.width = QFontMetrics(m_font).horizontalAdvance(converted);
    entry.isEmpty = converted.isEmpty();
    m_last = &*m_texts.emplace(std::string(utf8Text), std::move(entry)).first;
    return m_last->second;
}

}  // namespace vs
