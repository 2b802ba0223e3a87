#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vs {

// The Qt strings of the engine's UTF-8 cell texts, converted once: during an animation the
// table's coordinates come back again and again, and a cell given a string it shares with the
// cache takes no new block of memory for it.
class TextCache {
public:
    // The text as a QString; the same text gives a copy of the same shared string.
    const QString& text(std::string_view utf8);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

}  // namespace vs
