#include "core/lesson/textorder.h"

#include <string>
#include <string_view>

#include "core/lesson/utf8.h"

namespace vs {

namespace {

// Lower case for ASCII and the Latin-1 letters; everything else stands as it is.
char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return c + (U'a' - U'A');
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    return c;
}

// Base letters of the lower-case Latin-1 letters U+00E0..U+00FF; 0 keeps the character.
using namespace std::string_view_literals;
constexpr std::u32string_view BaseLetters = U"aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y"sv;
static_assert(BaseLetters.size() == 32);

std::u32string foldedText(std::string_view text) {
    std::u32string folded = decodeUtf8(text);
    for (char32_t& c : folded) {
        c = foldCase(c);
    }
    return folded;
}

// The folded text with accents removed and "ß" spelt "ss".
std::u32string baseText(const std::u32string& folded) {
    std::u32string base;
    base.reserve(folded.size());
    for (const char32_t c : folded) {
        if (c == 0xDF) {
            base += U"ss";
        } else if (c >= 0xE0 && c <= 0xFF && BaseLetters[c - 0xE0] != 0) {
            base.push_back(BaseLetters[c - 0xE0]);
        } else {
            base.push_back(c);
        }
    }
    return base;
}

int sign(int comparison) {
    return (comparison > 0) - (comparison < 0);
}

}  // namespace

int compareText(std::string_view a, std::string_view b) {
    const std::u32string foldedA = foldedText(a);
    const std::u32string foldedB = foldedText(b);
    const int primary = sign(baseText(foldedA).compare(baseText(foldedB)));
    if (primary != 0) {
        return primary;
    }
    return sign(foldedA.compare(foldedB));
}

}  // namespace vs
