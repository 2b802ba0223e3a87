// ParseNumber on arbitrary bytes: the result is always finite, a decimal comma and a decimal
// point read alike, text that follows the number syntax as a whole reads as the C library reads
// it, and what FormatNumber makes of the value is a well-formed number text that reads back to
// the value. The first bytes also serve as a raw double for FormatNumber with any width and
// number of decimals.
#include <algorithm>
#include <cfloat>
#include <cmath>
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

// Blanks, an optional sign, digits with at most one decimal separator (at least one digit),
// an optional exponent with at least one digit, and nothing after: written as a pattern, so it
// is read independently of the parser it checks.
bool isWholeNumber(std::string_view text) {
    static const std::regex syntax(
        R"(^ *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$)");
    return std::regex_match(text.begin(), text.end(), syntax);
}

std::string withPoints(std::string_view text) {
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    return copy;
}

bool sameValue(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The C library's reading of a whole number text; an overflow reads as the largest double.
void checkAgainstStrtod(std::string_view text, double value) {
    const std::string copy = withPoints(text);
    double reference = std::strtod(copy.c_str(), nullptr);
    if (std::isinf(reference)) {
        reference = std::copysign(DBL_MAX, reference);
    }
    if (std::fabs(reference) < DBL_MIN) {
        // Below the normal range the value may be kept as a subnormal or read as zero.
        require(value == reference || value == 0.0, "a tiny number reads as itself or 0");
        return;
    }
    require(value == reference, "a whole number text reads as strtod reads it");
}

// No decimal point, at most one comma, no trailing zeros or comma after a comma, never "-0".
void checkNumberText(const std::string& text) {
    require(!text.empty(), "a number text is never empty");
    require(text.find('.') == std::string::npos, "a number text has no decimal point");
    const std::size_t comma = text.find(',');
    require(comma == text.rfind(','), "a number text has at most one comma");
    if (comma != std::string::npos) {
        require(text.back() != '0' && text.back() != ',', "no trailing zeros after the comma");
    }
    require(text != "-0", "zero has no sign");
}

void checkFormat(double value) {
    const std::string text = vs::FormatNumber(1, 5, value);
    checkNumberText(text);
    if (std::fabs(value) <= 1e12) {
        const double back = vs::ParseNumber(text);
        require(std::fabs(back - value) <= 5.000001e-6 + 1e-15 * std::fabs(value),
                "a table text reads back to within half its last decimal");
    }
}

void checkRawFormat(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 2) {
        return;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    const int width = data[sizeof value];
    const int decimals = data[sizeof value + 1];
    const std::string text = vs::FormatNumber(width, decimals, value);
    require(text.size() >= 1 && text.size() <= 640, "a formatted text has a sane length");
    require(text.find('.') == std::string::npos, "a formatted text has no decimal point");
}

void checkClampRound(double value) {
    const std::int32_t pixel = vs::ClampRound(value);
    require(pixel >= -vs::PixelLimit && pixel <= vs::PixelLimit, "ClampRound stays in range");
    if (std::fabs(value) <= vs::PixelLimit) {
        // The default rounding mode rounds an exact half to the even neighbour.
        require(pixel == static_cast<std::int32_t>(std::nearbyint(value)),
                "ClampRound rounds to nearest, halves to even");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = vs::ParseNumber(text);
    require(std::isfinite(value), "ParseNumber is always finite");
    require(sameValue(value, vs::ParseNumber(withPoints(text))), "comma and point read alike");
    require(sameValue(value, vs::ParseNumber(std::string(text) + "x")),
            "characters after the number are ignored");
    if (isWholeNumber(text)) {
        checkAgainstStrtod(text, value);
    }
    checkFormat(value);
    checkClampRound(value);
    checkRawFormat(data, size);
    return 0;
}
