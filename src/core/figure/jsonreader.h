#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vs {

// A small JSON reader (RFC 8259) for the figure files: outside input, so every text is read in
// time and memory bounded by its length, and refused when it is too long, nested too deep or
// not JSON. Nothing is recursed into past the nesting limit.

struct JsonMember;

enum class JsonKind { Null, Boolean, Number, String, Array, Object };

struct JsonValue {
    JsonKind kind = JsonKind::Null;
    bool boolean = false;
    double number = 0.0;  // finite
    std::string text;     // a string's characters, valid UTF-8
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in the order written, each key once

    // The member of an object by its key; null when there is none (or this is no object).
    const JsonValue* member(std::string_view key) const;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

struct JsonLimits {
    std::size_t bytes = std::size_t{64} * 1024;
    int depth = 16;  // arrays and objects inside each other, the outermost counting 1
};

enum class JsonFault {
    TooLong,       // more bytes than the limit; nothing was read
    TooDeep,       // arrays or objects nested past the limit
    Encoding,      // bytes that are no UTF-8, or an escape of half a surrogate pair
    Syntax,        // anything else that is not JSON
    NumberRange,   // a number beyond the double range
    DuplicateKey,  // a key twice in one object
};

// Where a fault lies: 1-based line and character (a character is one UTF-8 sequence, a stray
// byte counting as one), and the byte offset.
struct JsonError {
    JsonFault fault = JsonFault::Syntax;
    int line = 1;
    int column = 1;
    std::size_t offset = 0;
};

// One JSON value with nothing but blanks around it (an UTF-8 byte order mark at the start is
// allowed), or the first fault found.
std::variant<JsonValue, JsonError> readJson(std::string_view text, JsonLimits limits = {});

}  // namespace vs
