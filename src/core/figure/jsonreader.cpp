/*
 * Reads a JSON text into a tree of JsonValue, or reports the first fault with its place. The size
 * and the UTF-8 of the whole text are checked first; then one Parser walks the bytes with a single
 * position that its functions share and move forward. Each function expects that position at the
 * first byte of its construct and leaves it just after the last one. A fault is kept as a byte
 * offset and turned into line and column only at the end, when the text is counted from its start.
 */
#include "core/figure/jsonreader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "core/lesson/utf8.h"
#include "core/scene/numbertext.h"

namespace vs {

// A linear search that gives the first match. Values other than objects have no members, so they
// fall through to null without a look at the kind.
const JsonValue* JsonValue::member(std::string_view key) const {
    for (const JsonMember& m : members) {
        if (m.key == key) {
            return &m.value;
        }
    }
    return nullptr;
}

namespace {

// The offset of the first byte that does not start a well-formed UTF-8 sequence; the text's
// size when every byte does.
std::size_t firstBadByte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = wellFormedLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return at;
}

JsonError errorAt(std::string_view text, JsonFault fault, std::size_t offset) {
    JsonError error{fault, 1, 1, offset};
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++error.line;
            // UTF-8 continuation bytes have the form 10xxxxxx and don't move the column, so a
            // character of several bytes counts once, at its lead byte.
            error.column = 1;
        } else if ((byte & 0xC0U) != 0x80U) {
            ++error.column;
        }
    }
    return error;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a number's text without its sign (digits, an optional fraction and exponent,
// checked already); none when it lies beyond the double range. The C++ library's from_chars
// where it has one for double (Emscripten's has none): both read correctly rounded, whatever
// the locale.
std::optional<double> magnitudeOf(std::string_view digits) {
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    // The end must be reached as well, so that a number read only in part is never taken for the
    // whole.
    if (error == std::errc() && end == digits.data() + digits.size()) {
        return value;
    }
    // Out of range either way: too large, or too small for anything but 0.
#endif
    const double read = readDecimalText(std::string(digits));
    // Infinity stands for a number too large, such as 1e999, and becomes a fault in number(). This
    // keeps every stored number finite.
    if (std::isinf(read)) {
        return std::nullopt;
    }
    return read;
}

// A recursive descent over the text, one function per kind of value. Each returns false at
// the first fault, which it records; the depth limit bounds the recursion.
class Parser {
public:
    Parser(std::string_view text, JsonLimits limits) : m_text(text), m_limits(limits) {}

    bool document(JsonValue& out) {
        // A text shorter than three bytes is no problem here: substr gives what there is and the
        // comparison fails.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") {
            m_at = 3;
        }
        skipBlanks();
        // Depth 0 means outside any bracket. Each array or object adds one before it enters, so
        // the outermost counts 1 and, with a limit of 16, the seventeenth is refused.
        if (!value(out, 0)) {
            return false;
        }
        skipBlanks();
        // Anything left after the value is a fault. This also catches what number() and word()
        // leave behind, as in "12x" or "truer".
        return m_at == m_text.size() || fail(JsonFault::Syntax, m_at);
    }

    // Meaningful only after document() has returned false; before that it holds just the default.
    JsonFault fault() const { return m_fault; }
    std::size_t faultAt() const { return m_faultAt; }

private:
    // Returns false so that callers can record and return in one statement. They pass the false
    // straight up, so no later fault overwrites the first.
    bool fail(JsonFault fault, std::size_t at) {
        m_fault = fault;
        m_faultAt = at;
        return false;
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    // At the end it gives '\0', which matches no character the grammar looks for, so most callers
    // need no end check of their own. A real zero byte in the text looks the same, so string()
    // asks atEnd() as well.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++m_at;
        }
    }

    // Picks the kind from the first byte, so blanks must be skipped before the call. The out value
    // must be freshly made, because each branch sets only the fields of its own kind.
    bool value(JsonValue& out, int depth) {
        switch (peek()) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"':
                out.kind = JsonKind::String;
                return string(out.text);
            case 't':
                out.kind = JsonKind::Boolean;
                out.boolean = true;
                return word("true");
            case 'f':
                out.kind = JsonKind::Boolean;
                // The boolean field keeps its default of false.
                return word("false");
            case 'n':
                out.kind = JsonKind::Null;
                return word("null");
            default:
                // Whatever starts no other value lands here, including the end of the text, a
                // stray "]" or a letter. number() refuses it as Syntax because it finds no digit.
                out.kind = JsonKind::Number;
                return number(out.number);
        }
    }

    bool word(std::string_view expected) {
        if (m_text.substr(m_at, expected.size()) != expected) {
            return fail(JsonFault::Syntax, m_at);
        }
        m_at += expected.size();
        return true;
    }

    bool enter(int depth) {
        // Checked before the bracket is passed, so the fault points at the bracket that goes too
        // deep.
        if (depth > m_limits.depth) {
            return fail(JsonFault::TooDeep, m_at);
        }
        ++m_at;  // the bracket
        skipBlanks();
        return true;
    }

    bool array(JsonValue& out, int depth) {
        out.kind = JsonKind::Array;
        if (!enter(depth)) {
            return false;
        }
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        while (true) {
            out.items.emplace_back();
            // After a comma this demands a value, so "[1,]" fails at the "]". The empty array was
            // already dealt with before the loop.
            if (!value(out.items.back(), depth)) {
                return false;
            }
            skipBlanks();
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            if (peek() != ',') {
                return fail(JsonFault::Syntax, m_at);
            }
            ++m_at;
            skipBlanks();
        }
    }

    bool object(JsonValue& out, int depth) {
        out.kind = JsonKind::Object;
        if (!enter(depth)) {
            return false;
        }
        if (peek() == '}') {
            ++m_at;
            return true;
        }
        // Runs parallel to out.members: entry i is the offset of the opening quote of key i, which
        // uniqueKeys needs to place its fault.
        std::vector<std::size_t> keyOffsets;
        while (true) {
            if (peek() != '"') {
                return fail(JsonFault::Syntax, m_at);
            }
            keyOffsets.push_back(m_at);
            out.members.emplace_back();
            // The reference stays good through the nested value() call, which fills only vectors
            // inside this member. The next emplace_back on out.members may move it, so it must not
            // outlive the round.
            JsonMember& member = out.members.back();
            if (!string(member.key)) {
                return false;
            }
            skipBlanks();
            if (peek() != ':') {
                return fail(JsonFault::Syntax, m_at);
            }
            ++m_at;
            skipBlanks();
            if (!value(member.value, depth)) {
                return false;
            }
            skipBlanks();
            if (peek() == '}') {
                ++m_at;
                return uniqueKeys(out.members, keyOffsets);
            }
            if (peek() != ',') {
                return fail(JsonFault::Syntax, m_at);
            }
            ++m_at;
            skipBlanks();
        }
    }

    // Sorted, so that an object of many members is checked in n log n, not n squared; the
    // fault names the later of two equal keys.
    bool uniqueKeys(const std::vector<JsonMember>& members, const std::vector<std::size_t>& at) {
        std::vector<std::size_t> order(members.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&members](std::size_t a, std::size_t b) {
            // Equal keys are ordered by position, so in each neighbouring pair the second is the
            // later one in the text.
            return members[a].key != members[b].key ? members[a].key < members[b].key : a < b;
        });
        std::optional<std::size_t> first;
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (members[order[i]].key == members[order[i - 1]].key) {
                // Keeps the duplicate that stands earliest in the text, not in the sorted order.
                // With keys b, a, b, a the sorted positions are 1, 3, 0, 2; the pairs yield 3 and
                // then 2, and position 2 is reported.
                first = std::min(first.value_or(order[i]), order[i]);
            }
        }
        return !first || fail(JsonFault::DuplicateKey, at[*first]);
    }

    bool string(std::string& out) {
        ++m_at;  // the opening quote
        while (true) {
            // Plain characters are copied as whole runs between escapes. Bytes of 0x80 and above
            // pass unchecked because readJson has already verified the UTF-8 of the whole text.
            // The cast matters: with a signed char they would compare as below 0x20.
            const std::size_t runStart = m_at;
            while (!atEnd() && peek() != '"' && peek() != '\\' &&
                   static_cast<unsigned char>(peek()) >= 0x20U) {
                ++m_at;
            }
            out.append(m_text.substr(runStart, m_at - runStart));
            if (atEnd() || static_cast<unsigned char>(peek()) < 0x20U) {
                return fail(JsonFault::Syntax, m_at);  // unterminated, or a raw control character
            }
            if (peek() == '"') {
                ++m_at;
                return true;
            }
            if (!escape(out)) {
                return false;
            }
        }
    }

    bool escape(std::string& out) {
        // Faults in an escape are reported at its backslash, however far the reading got.
        const std::size_t start = m_at;
        ++m_at;  // the backslash
        if (atEnd()) {
            return fail(JsonFault::Syntax, start);
        }
        const char c = peek();
        ++m_at;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.push_back(c);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                return unicodeEscape(out, start);
            default:
                return fail(JsonFault::Syntax, start);
        }
    }

    // Four hex digits after "\u"; -1 when they are not there.
    std::int32_t hexQuad() {
        // The position never passes the end of the text, so the subtraction cannot wrap around.
        if (m_text.size() - m_at < 4) {
            return -1;
        }
        std::int32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigitValue(m_text[m_at + static_cast<std::size_t>(i)]);
            if (digit < 0) {
                return -1;
            }
            value = value * 16 + digit;
        }
        // The position moves only when all four digits are good.
        m_at += 4;
        return value;
    }

    // "\uXXXX", a character of the basic plane or, as a pair of such escapes, a surrogate pair.
    bool unicodeEscape(std::string& out, std::size_t start) {
        const std::int32_t unit = hexQuad();
        if (unit < 0) {
            return fail(JsonFault::Syntax, start);
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fail(JsonFault::Encoding, start);  // the second half of a pair, alone
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            appendUtf8(out, static_cast<char32_t>(unit));
            return true;
        }
        if (m_text.substr(m_at, 2) != "\\u") {
            return fail(JsonFault::Encoding, start);  // the first half of a pair, alone
        }
        m_at += 2;
        const std::int32_t low = hexQuad();
        // Also catches the -1 of a second escape without four hex digits, which is thus reported
        // as Encoding, not Syntax.
        if (low < 0xDC00 || low > 0xDFFF) {
            return fail(JsonFault::Encoding, start);
        }
        // Each half carries ten bits. For D83D and DE00 the sum is 0x10000 + (0x3D << 10) + 0x200
        // = 0x1F600.
        const auto character =
            static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        appendUtf8(out, character);
        return true;
    }

    std::size_t skipDigits() {
        const std::size_t start = m_at;
        while (isDigit(peek())) {
            ++m_at;
        }
        return m_at - start;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, nothing else: no "+", no leading zeros,
    // no hex, no NaN or Infinity.
    bool number(double& out) {
        const std::size_t start = m_at;
        const bool negative = peek() == '-';
        if (negative) {
            ++m_at;
        }
        const std::size_t magnitudeStart = m_at;
        const std::size_t integerDigits = skipDigits();
        // A single "0" passes, while "01" and a lone "-" are refused at the start of the number.
        if (integerDigits == 0 || (integerDigits > 1 && m_text[magnitudeStart] == '0')) {
            return fail(JsonFault::Syntax, start);
        }
        if (peek() == '.') {
            ++m_at;
            if (skipDigits() == 0) {
                return fail(JsonFault::Syntax, m_at);
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-') {
                ++m_at;
            }
            if (skipDigits() == 0) {
                return fail(JsonFault::Syntax, m_at);
            }
        }
        const std::optional<double> magnitude =
            magnitudeOf(m_text.substr(magnitudeStart, m_at - magnitudeStart));
        if (!magnitude) {
            return fail(JsonFault::NumberRange, start);
        }
        // The sign is applied last, so "-0" becomes negative zero.
        out = negative ? -*magnitude : *magnitude;
        return true;
    }

    std::string_view m_text;
    JsonLimits m_limits;
    std::size_t m_at = 0;
    JsonFault m_fault = JsonFault::Syntax;
    std::size_t m_faultAt = 0;
};

}  // namespace

std::variant<JsonValue, JsonError> readJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.bytes) {
        return JsonError{JsonFault::TooLong, 1, 1, 0};
    }
    // Comes before parsing, so a bad byte anywhere is reported even if a syntax fault stands
    // earlier in the text.
    if (const std::size_t bad = firstBadByte(text); bad < text.size()) {
        return errorAt(text, JsonFault::Encoding, bad);
    }
    Parser parser(text, limits);
    JsonValue value;
    if (!parser.document(value)) {
        return errorAt(text, parser.fault(), parser.faultAt());
    }
    return value;
}

}  // namespace vs
