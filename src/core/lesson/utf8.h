#pragma once

#include <string>
#include <string_view>

namespace vs {

// The characters of a UTF-8 text. A byte that does not start a well-formed sequence stands
// for a character of its own (U+DC80..U+DCFF, as in "surrogate escape"), so any byte string
// decodes, and different byte strings give different character strings.
std::u32string decodeUtf8(std::string_view text);

}  // namespace vs
