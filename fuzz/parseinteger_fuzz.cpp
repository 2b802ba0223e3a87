// ParseInteger on arbitrary bytes, against a reference reading written out plainly: blanks, an
// optional sign, then decimal digits or up to eight hex digits after "$", "x", "X", "0x" or
// "0X", and nothing else. Decimal values outside the 32-bit range and every other text read 0.
// Also: any 32-bit number written in decimal reads back as itself, and a trailing blank
// makes any text read 0.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/scene/numbertext.h"
#include "fuzzcheck.h"

namespace {

using vs::fuzz::require;

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::uint32_t> hexValue(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::int32_t decimalReference(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return 0;
    }
    for (const char c : digits) {
        if (!isDecimalDigit(c)) {
            return 0;
        }
    }
    const std::string signedText = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    const auto [end, error] =
        std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    if (error != std::errc{} || value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t reference(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view rest = text.substr(pos);
    std::size_t prefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        prefix = 2;
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        prefix = 1;
    }
    if (prefix == 0) {
        return decimalReference(rest, negative);
    }
    const std::optional<std::uint32_t> bits = hexValue(rest.substr(prefix));
    if (!bits) {
        return 0;
    }
    // The 32 bits are a two's complement value; a sign negates it modulo 2^32.
    const std::uint32_t result = negative ? 0U - *bits : *bits;
    std::int32_t value = 0;
    std::memcpy(&value, &result, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(vs::ParseInteger(text) == reference(text), "ParseInteger agrees with the reference");
    require(vs::ParseInteger(std::string(text) + " ") == 0, "a trailing blank reads 0");
    if (size >= sizeof(std::int32_t)) {
        std::int32_t number = 0;
        std::memcpy(&number, data, sizeof number);
        require(vs::ParseInteger(std::to_string(number)) == number,
                "a number in decimal reads back as itself");
    }
    return 0;
}
