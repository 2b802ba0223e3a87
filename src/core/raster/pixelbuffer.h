#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/scene/colour.h"

namespace vs {

// How a 32-bit pixel is laid out in memory.
// - Argb32: one word 0xAARRGGBB in the machine's own byte order, as QImage's Format_RGB32 and
//   Format_ARGB32 hold it (on the usual little-endian machine the bytes B, G, R, A).
// - Rgba8888: the bytes R, G, B, A in this order, as a browser's ImageData (and QImage's
//   Format_RGBA8888) holds it; a WebAssembly module can hand its buffer to ImageData as it is.
enum class PixelLayout { Argb32, Rgba8888 };

// The word that stands for an opaque `colour` in a buffer of the given layout.
constexpr std::uint32_t pixelWord(Colour colour, PixelLayout layout) {
    const auto r = static_cast<std::uint32_t>(redOf(colour));
    const auto g = static_cast<std::uint32_t>(greenOf(colour));
    const auto b = static_cast<std::uint32_t>(blueOf(colour));
    if (layout == PixelLayout::Argb32) {
        return 0xFF000000U | (r << 16U) | (g << 8U) | b;
    }
    if constexpr (std::endian::native == std::endian::little) {
        return 0xFF000000U | (b << 16U) | (g << 8U) | r;
    } else {
        return (r << 24U) | (g << 16U) | (b << 8U) | 0xFFU;
    }
}

// A bitmap of 32-bit pixels that a raster canvas draws on; the canvas does not own it.
// `width` and `height` are device pixels, `stride` is the distance between rows in pixels, and
// `ratio` is the device pixels per logical pixel (see DeviceGrid).
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    double ratio = 1.0;
    PixelLayout layout = PixelLayout::Argb32;
};

}  // namespace vs
