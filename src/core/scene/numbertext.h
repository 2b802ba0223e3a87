#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vs {

inline constexpr std::int32_t PixelLimit = 100000;

// Nearest integer, an exact half to the even neighbour, limited to -100000..100000. The
// comparisons use the unrounded value. NaN gives 0.
std::int32_t ClampRound(long double value);

// ClampRound(n * scale), the product formed in extended precision so that it is exact for
// every |n| < 2048 and rounds only once.
std::int32_t ToPixels(std::int32_t n, double scale);

// Fixed-point text with `decimals` digits (last digit rounded half away from zero), padded to
// `width` with blanks on the left, trailing zeros and a lone point removed, "-0" shown as "0",
// and the chosen language's decimal separator (the lesson's decimal comma in German, a point in
// English). Values that are not finite give "0".
std::string FormatNumber(int width, int decimals, double value);
// The same text with a decimal point in every language: for files and links, which read alike
// whatever language wrote them.
std::string FormatNumberWithPoint(int width, int decimals, double value);

// A number with a decimal comma or point. Empty or blank text gives 0. For text that does not
// follow the number syntax as a whole, the value of its longest leading part that does is
// taken ("1,2,3" reads 1.2, "5abc" 5, "1e" 1), and text without such a part reads 0 ("abc",
// "--5", "nan"). A value beyond the double range reads as the largest finite double of its
// sign and one too small as 0, so the result is always finite.
double ParseNumber(std::string_view text);

// A 32-bit integer in decimal, or hexadecimal after "$", "x", "X", "0x" or "0X"; optional
// leading blanks and sign. Anything else, and a decimal value outside the 32-bit range,
// gives 0.
std::int32_t ParseInteger(std::string_view text);

// A decimal number with a point and an optional exponent, no sign, as ParseNumber hands it on
// (correctly rounded, whatever locale the program runs in). A value beyond the double range
// reads as infinity, one too small as 0 or the nearest subnormal.
double readDecimalText(const std::string& number);

// The value of a hexadecimal digit (either case); -1 for any other character.
int hexDigitValue(char c);

}  // namespace vs
