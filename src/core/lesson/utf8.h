#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vs {

// The characters of a UTF-8 text. A byte that does not start a well-formed sequence stands
// for a character of its own (U+DC80..U+DCFF, as in "surrogate escape"), so any byte string
// decodes, and different byte strings give different character strings.
std::u32string decodeUtf8(std::string_view text);

// The length in bytes (1 to 4) of the well-formed UTF-8 sequence that starts at text[at], 0
// when the bytes there are none (a stray continuation byte, an overlong form, a surrogate, a
// value past U+10FFFF, a sequence cut off). `at` must lie inside the text.
std::size_t wellFormedLength(std::string_view text, std::size_t at);

// Appends the UTF-8 form of a character (no surrogate, at most U+10FFFF).
void appendUtf8(std::string& text, char32_t character);

}  // namespace vs
