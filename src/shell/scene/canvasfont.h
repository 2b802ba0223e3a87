#pragma once

#include <QFont>
#include <QStaticText>

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/scene/canvas.h"

namespace vs {

// The Qt font for the canvas font of a frame, with its metrics and the texts already written
// in it. It is rebuilt only when the requested font changes, so the labels and tick numbers of
// one frame after another are converted, measured and laid out once: a laid-out static text
// draws several times faster than QPainter::drawText, which shapes the text on every call.
class CanvasFont {
public:
    struct Text {
        QStaticText layout;
        int width = 0;  // advance in pixels
        bool isEmpty = true;
    };

    // Makes `wanted` the current font; does nothing if it already is. Returns whether it changed.
    bool use(const FontSpec& wanted);

    const QFont& font() const { return m_font; }
    int height() const { return m_height; }  // ascent + descent: the height of a text box

    // The text in the current font, converted and measured once.
    const Text& text(std::string_view utf8Text);

    // Device pixels per logical pixel of the image the texts are drawn on (1.5 on a screen
    // scaled by 150 %): they are laid out for that scale, so that drawing them needs no new
    // layout. Metrics stay logical.
    void setScale(double scale);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    bool m_valid = false;
    std::string m_name;
    FontSpec m_current;  // its name views m_name
    QFont m_font;
    int m_height = 0;
    double m_scale = 1.0;
    void clearTexts();

    std::unordered_map<std::string, Text, Hash, std::equal_to<>> m_texts;
    const std::pair<const std::string, Text>* m_last = nullptr;  // the text looked up last
};

}  // namespace vs
