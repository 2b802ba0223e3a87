/*
 * Turns bytes into base64url text and back through a small bit buffer: both directions shift input
 * in at the low end and take each finished group off the top of the held bits, and the decoder
 * refuses a text the encoder could not have written.
 */
#include "core/figure/base64url.h"

#include <cstdint>

namespace vs {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int sextetOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}

}  // namespace

std::string encodeBase64Url(std::string_view bytes) {
    std::string text;
    // Rounds up to the exact length: 1 byte gives (4 + 2) / 3 = 2 characters, 3 bytes give 14 / 3
    // = 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        // Without the cast a negative char would spread its sign over the bits still held.
        bits = (bits << 8U) | static_cast<unsigned char>(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += Alphabet[(bits >> static_cast<unsigned>(held)) & 0x3FU];
        }
    }
    if (held > 0) {
        text += Alphabet[(bits << static_cast<unsigned>(6 - held)) & 0x3FU];
    }
    return text;
}

std::optional<std::string> decodeBase64Url(std::string_view text) {
    if (text.size() % 4 == 1) {
        return std::nullopt;  // six bits cannot end a byte
    }
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const int sextet = sextetOf(c);
        if (sextet < 0) {
            return std::nullopt;
        }
        // Twelve bits suffice, since at most six are held when a new sextet comes in.
        bits = ((bits << 6U) | static_cast<std::uint32_t>(sextet)) & 0xFFFU;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> static_cast<unsigned>(held)) & 0xFFU);
        }
    }
    // The bits left over pad the last character; a canonical text has them zero.
    if ((bits & ((1U << static_cast<unsigned>(held)) - 1U)) != 0) {
        // "QQ" leaves 0000 and is the byte 'A'; "QR" leaves 0001 and is refused.
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vs
