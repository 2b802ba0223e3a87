#pragma once

#include <cstdint>

namespace vs {

// A 24-bit colour written 0xBBGGRR: blue in the high byte, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clNavy = 0x800000;
// Background of the title strip, the control column, the table panel and the table.
inline constexpr Colour clPanelGrey = 0xF0F0F0;

constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFFU);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8U) & 0xFFU);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16U) & 0xFFU);
}

// The same colour as 0xRRGGBB, the order most image formats use.
constexpr std::uint32_t toRgb(Colour c) {
    return (static_cast<std::uint32_t>(redOf(c)) << 16U) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8U) | static_cast<std::uint32_t>(blueOf(c));
}

}  // namespace vs
