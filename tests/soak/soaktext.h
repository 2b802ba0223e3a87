#pragma once

#include <string>

namespace vs::soak {

// The pieces of a message (texts, characters, numbers already turned into text) one after the
// other. Appending keeps clear of GCC 12's false -Wstringop-overflow at -O3 on a string
// literal added in front of a temporary string ("(" + std::to_string(x)).
template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    (text += ... += pieces);
    return text;
}

}  // namespace vs::soak
