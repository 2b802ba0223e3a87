/*
 * Converts between UTF-8 bytes and characters. decodeOne checks and decodes a single sequence;
 * decodeUtf8 repeats it over the whole text, and wellFormedLength reports just its length. A
 * length of 0 signals a malformed place, and the caller decides how to go on.
 */
#include "core/lesson/utf8.h"

#include <cstddef>
#include <cstdint>

namespace vs {

namespace {

struct Decoded {
    char32_t character;
    std::size_t length;  // 0 when the bytes at this place are not a well-formed sequence
};

// One well-formed sequence at text[at] (no overlong forms, no surrogates, at most U+10FFFF).
Decoded decodeOne(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80U) {
        return {lead, 1};
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2, value = lead & 0x1FU, smallest = 0x80;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3, value = lead & 0x0FU, smallest = 0x800;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4, value = lead & 0x07U, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // Checked before the loop so that text[at + i] stays inside the text.
    if (text.size() - at < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0U) != 0x80U) {
            return {0, 0};
        }
        // Each continuation byte adds six bits: for C3 A4, 0x03 shifted by six plus 0x24 gives
        // U+00E4.
        value = (value << 6U) | (next & 0x3FU);
    }
    // The lead ranges alone do not exclude these: E0 80 80 yields 0, below 0x800, and F4 90 80 80
    // yields 0x110000.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {0, 0};
    }
    return {value, length};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const Decoded one = decodeOne(text, at);
        if (one.length == 0) {
            // ASCII bytes decode by themselves, so the byte is at least 0x80; 0xFF becomes U+DCFF.
            // decodeOne rejects surrogates, so this cannot clash with a decoded character. Only
            // one byte is skipped, and decoding resumes at the next.
            result.push_back(0xDC00U + static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            result.push_back(one.character);
            at += one.length;
        }
    }
    return result;
}

std::size_t wellFormedLength(std::string_view text, std::size_t at) {
    return decodeOne(text, at).length;
}

void appendUtf8(std::string& text, char32_t character) {
    const auto c = static_cast<std::uint32_t>(character);
    // The first branch that fits gives the shortest form, as decodeOne demands: U+00DF becomes C3
    // 9F.
    if (c < 0x80U) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800U) {
        text.push_back(static_cast<char>(0xC0U | (c >> 6U)));
        text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    } else if (c < 0x10000U) {
        text.push_back(static_cast<char>(0xE0U | (c >> 12U)));
        text.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    } else {
        text.push_back(static_cast<char>(0xF0U | (c >> 18U)));
        text.push_back(static_cast<char>(0x80U | ((c >> 12U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
        text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    }
}

}  // namespace vs
