#pragma once

#include <QFont>

#include <string_view>

#include "core/worksheet/textmeasure.h"
#include "shell/scene/canvasfont.h"

namespace vs {

// Texts measured in the screen's fonts, as the window's canvas lays them out, and the face
// that is really used for a font, named as such, so that a viewer of a file shows the same
// letters in the boxes measured for them.
class ScreenTextMeasure final : public TextMeasure {
public:
    TextExtent measure(const FontSpec& font, std::string_view utf8Text) override;
    const QFont& face(const FontSpec& font);

private:
    CanvasFont m_font;
    QFont m_face;
};

}  // namespace vs
