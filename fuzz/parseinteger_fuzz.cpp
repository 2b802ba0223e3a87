// ParseInteger on arbitrary bytes, against a reference reading written out plainly: blanks, an
// optional sign, then decimal digits or up to eight hex digits after "$", "x", "X", "0x" or
// "0X", and nothing else. Decimal values outside the 32-bit range and every other text read 0.
// Also: any 32-bit number written in decimal reads back as itself, and a trailing blank
// makes any text read 0.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "core/scene/numbertext.h"
#include "fuzzcheck.h"

namespace {

using vs::fuzz::require;

// The number syntax, written as a pattern: blanks, an optional sign, then decimal digits, or
// up to eight hexadecimal digits after "$", "x" or "0x".
const std::regex& integerSyntax() {
    static const std::regex syntax(
        R"(^ *([+-]?)(?:([0-9]+)|(?:0[xX]|\$|[xX])([0-9a-fA-F]{1,8}))$)");
    return syntax;
}

// What the text means, read with the C library: 0 for anything that is not a number of the
// syntax or lies outside 32 bits; hexadecimal digits are 32 bits of two's complement, which a
// sign negates modulo 2^32.
std::int32_t reference(std::string_view text) {
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, integerSyntax())) {
        return 0;
    }
    const bool negative = parts[1].str() == "-";
    if (parts[2].matched) {
        std::string digits = parts[2].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 10) {
            return 0;  // beyond 32 bits whatever the digits
        }
        const long long value = std::strtoll(digits.c_str(), nullptr, 10) * (negative ? -1 : 1);
        return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<std::int32_t>(value);
    }
    const auto bits = static_cast<std::uint32_t>(std::strtoul(parts[3].str().c_str(), nullptr, 16));
    const std::uint32_t result = negative ? 0U - bits : bits;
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
