#pragma once

#include <QColor>
#include <QFont>

#include "shell/widgets/qtcolour.h"

namespace vs {

// Verdana at a character height in pixels; where Verdana is missing the sans-serif fallback
// of the system takes its place.
inline QFont verdana(int pixelSize, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace vs
