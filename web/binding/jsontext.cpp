/*
 * Appends JSON to the caller's string, with one flag that decides about commas: a value or an
 * opening bracket first lets separate() write one unless it is the first in its place, and a
 * closing bracket clears the flag so that the next sibling gets one.
 */
#include "web/binding/jsontext.h"

#include <array>
#include <cstdio>

namespace vs {

void JsonText::separate() {
    if (!m_first) {
        m_out += ',';
    }
    m_first = false;
}

void JsonText::open(char bracket) {
    separate();
    m_out += bracket;
    m_first = true;
}

void JsonText::close(char bracket) {
    m_out += bracket;
    m_first = false;
}

// Setting the flag again after the colon keeps separate() from putting a comma before the value:
// "a":1,"b":2.
void JsonText::key(std::string_view name) {
    value(name);
    m_out += ':';
    m_first = true;
}

// UTF-8 passes through as it is; quotes, backslashes and control characters are escaped.
void JsonText::value(std::string_view text) {
    separate();
    m_out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_out += '\\';
            m_out += c;
        } else if (byte < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(byte));
            m_out += escape.data();
        } else {
            m_out += c;
        }
    }
    m_out += '"';
}

void JsonText::value(int number) {
    separate();
    m_out += std::to_string(number);
}

void JsonText::value(bool flag) {
    separate();
    m_out += flag ? "true" : "false";
}

}  // namespace vs
