#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vs {

// Base64 with the URL's alphabet ("-" and "_" for "+" and "/"), without padding (RFC 4648,
// section 5): the form a figure takes in a link.
std::string encodeBase64Url(std::string_view bytes);

// The bytes of a base64url text, read strictly: only the alphabet, no padding, no blanks, a
// length that a whole number of bytes gives, and the unused bits of the last character zero,
// so that every text of bytes has exactly one form. None for anything else.
std::optional<std::string> decodeBase64Url(std::string_view text);

}  // namespace vs
