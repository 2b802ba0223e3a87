#include "core/scene/numbertext.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/text/catalogue.h"

namespace vs {

std::int32_t ClampRound(long double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value < -PixelLimit) {
        return -PixelLimit;
    }
    if (value > PixelLimit) {
        return PixelLimit;
    }
    // Exact in extended precision: floor and the difference carry no rounding error here.
    const long double below = std::floor(value);
    const long double fraction = value - below;
    auto result = static_cast<std::int32_t>(below);
    if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) {
        ++result;
    }
    return result;
}

std::int32_t ToPixels(std::int32_t n, double scale) {
    return ClampRound(static_cast<long double>(n) * static_cast<long double>(scale));
}

namespace {

// The "C" locale's number format: a decimal point whatever locale the program runs in (a Qt
// program sets the user's locale at start, and a German one writes and reads a comma). Null
// only when the C library cannot make it.
locale_t cNumericLocale() {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return cLocale;
}

// Width and decimals as the callers give them, 0..255; anything else is held to that range.
constexpr int MostFormatDigits = 255;

// Writes `value` with printf's "%*.*f" in the "C" locale (one code path for GNU's and
// Emscripten's C libraries, whose C++ libraries differ in what they can format) and gives the
// length written, cut to the buffer.
template <std::size_t Size>
std::size_t printFixed(char (&buffer)[Size], int width, int decimals, double value) {
    const locale_t cLocale = cNumericLocale();
    const locale_t previous = cLocale != locale_t{} ? uselocale(cLocale) : locale_t{};
    const int written = std::snprintf(buffer, Size, "%*.*f", width, decimals, value);
    if (previous != locale_t{}) {
        uselocale(previous);
    }
    return written > 0 ? std::min(static_cast<std::size_t>(written), Size - 1) : 0;
}

// Adds one unit of the last digit to the fixed-point text buffer[0..length) (no blanks, an
// optional sign), carrying through nines; a carry out of the first digit puts a "1" before it.
// The buffer must have room for one more character.
std::size_t raiseLastDigit(char* buffer, std::size_t length) {
    const std::size_t first = length > 0 && buffer[0] == '-' ? 1 : 0;
    for (std::size_t i = length; i-- > first;) {
        if (buffer[i] == '.') {
            continue;
        }
        if (buffer[i] != '9') {
            ++buffer[i];
            return length;
        }
        buffer[i] = '0';
    }
    std::memmove(buffer + first + 1, buffer + first, length - first);
    buffer[first] = '1';
    return length + 1;
}

// Blanks on the left of buffer[0..length) up to `width` characters; the buffer must hold them.
std::size_t padLeft(char* buffer, std::size_t length, std::size_t width) {
    if (length >= width) {
        return length;
    }
    std::memmove(buffer + (width - length), buffer, length);
    std::memset(buffer, ' ', width - length);
    return width;
}

// True when value * 10^decimals lies exactly halfway between two integers. With
// value = m * 2^e for an odd m, twice that product is m * 5^decimals * 2^(e + decimals + 1),
// an odd integer exactly when e == -(decimals + 1).
bool isDecimalTie(double value, int decimals) {
    if (value == 0.0) {
        return false;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1U) == 0U) {
        mantissa >>= 1U;
        ++exponent;
    }
    return exponent == -(decimals + 1);
}

}  // namespace

namespace {

std::string formatFixed(int width, int decimals, double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return "0";
    }
    width = std::clamp(width, 0, MostFormatDigits);
    decimals = std::clamp(decimals, 0, MostFormatDigits);
    if (value == 0.0) {
        value = 0.0;  // no sign for a negative zero
    }
    // Largest text: "-", 309 integer digits, ".", 256 decimals; blanks up to width 255.
    char buffer[640];
    std::size_t length = 0;
    if (isDecimalTie(value, decimals)) {
        // printf would round an exact tie to even: write the one decimal more that the value
        // has (no rounding then), drop it and round away from zero by hand.
        length = printFixed(buffer, 0, decimals + 1, value) - (decimals > 0 ? 1 : 2);
        length = raiseLastDigit(buffer, length);
        length = padLeft(buffer, length, static_cast<std::size_t>(width));
    } else {
        length = printFixed(buffer, width, decimals, value);
    }
    if (decimals > 0) {
        while (length > 1 && buffer[length - 1] == '0') {
            --length;
        }
        if (length > 1 && buffer[length - 1] == '.') {
            --length;
        }
    }
    const std::string_view text(buffer, length);
    if (text == "-0") {
        return "0";
    }
    std::string result(text);
    if (const auto point = result.find('.'); point != std::string::npos) {
        result.replace(point, 1, separator);
    }
    return result;
}

}  // namespace

std::string FormatNumber(int width, int decimals, double value) {
    return formatFixed(width, decimals, value, decimalSeparator());
}

std::string FormatNumberWithPoint(int width, int decimals, double value) {
    return formatFixed(width, decimals, value, ".");
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace

// The C library's conversion in the "C" locale: a decimal point whatever locale the program
// runs in, and the same correctly rounded reading with GNU's and Emscripten's libraries (the
// latter's C++ library has no from_chars for double).
double readDecimalText(const std::string& number) {
    const locale_t cLocale = cNumericLocale();
    if (cLocale == locale_t{}) {
        return std::strtod(number.c_str(), nullptr);
    }
    return strtod_l(number.c_str(), nullptr, cLocale);
}

double ParseNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    pos = skipDigits(text, pos);
    std::size_t digitCount = pos - start;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        const std::size_t afterPoint = skipDigits(text, pos + 1);
        digitCount += afterPoint - (pos + 1);
        pos = afterPoint;
    }
    if (digitCount == 0) {
        return 0.0;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t e = pos + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        const std::size_t exponentEnd = skipDigits(text, e);
        if (exponentEnd > e) {
            pos = exponentEnd;
        }
    }

    // The conversion wants a point and no sign; copy the accepted part with the comma replaced.
    std::string number(text.substr(start, pos - start));
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    // Too large a value reads as infinity and becomes the largest double; too small a one reads
    // as 0.
    double value = readDecimalText(number);
    if (std::isinf(value)) {
        value = std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

namespace {

std::size_t hexPrefixLength(std::string_view rest) {
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        return 2;
    }
    if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        return 1;
    }
    return 0;
}

}  // namespace

std::int32_t ParseInteger(std::string_view text) {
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
    if (const std::size_t prefix = hexPrefixLength(rest); prefix > 0) {
        // Up to eight hex digits; the 32 bits are taken as a signed value.
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty() || digits.size() > 8) {
            return 0;
        }
        std::uint32_t value = 0;
        for (const char c : digits) {
            const int digit = hexDigitValue(c);
            if (digit < 0) {
                return 0;
            }
            value = (value << 4U) | static_cast<std::uint32_t>(digit);
        }
        const auto asSigned = static_cast<std::int32_t>(value);
        return negative ? static_cast<std::int32_t>(0U - value) : asSigned;
    }
    if (rest.empty()) {
        return 0;
    }
    long long value = 0;
    for (const char c : rest) {
        if (!isDigit(c)) {
            return 0;
        }
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) {
            return 0;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace vs
