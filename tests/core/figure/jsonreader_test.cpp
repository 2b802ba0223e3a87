// The JSON reader on what RFC 8259 allows and forbids, and on hostile input: every fault found
// where it lies, in time and memory bounded by the text's length.
#include "core/figure/jsonreader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace vs {
namespace {

// Feeds short JSON texts to readJson and checks either the value tree that comes back or the error
// with its kind and place. Two helpers sort the outcomes: read wants a value and fault wants an
// error, and the wrong outcome is noted there as a test failure. Tables of cases cover strings,
// numbers and faults; the later tests build their texts in loops to sit just at or past the limits
// on depth and length.
JsonValue read(std::string_view text) {
    auto result = readJson(text);
    if (const JsonError* error = std::get_if<JsonError>(&result)) {
        // ADD_FAILURE notes the failure without leaving the function, which the fatal macros could
        // not do in a function with a result. The caller goes on with an empty value, so a table
        // loop still reaches its remaining rows.
        ADD_FAILURE() << "refused at line " << error->line << ", character " << error->column
                      << ": " << text;
        return {};
    }
    return std::get<JsonValue>(std::move(result));
}

// The mirror of read: an accepted text fails the test. Without a second argument the reader's
// default limits hold, which the tests below pin at 16 levels and 64 KiB.
JsonError fault(std::string_view text, JsonLimits limits = {}) {
    auto result = readJson(text, limits);
    if (!std::holds_alternative<JsonError>(result)) {
        ADD_FAILURE() << "accepted: " << text;
        return {};
    }
    return std::get<JsonError>(result);
}

TEST(JsonReader, ReadsEveryKindOfValueWithItsStructure) {
    const JsonValue v =
        read(" {\"a\": [1, -2.5, 3e2, true, false, null], \"b\": {\"c\": \"d\"}, \"\": []}\r\n");
    // The ASSERT forms stop the test, because later lines index items and follow pointers that a
    // wrong kind or count would leave invalid.
    ASSERT_EQ(v.kind, JsonKind::Object);
    ASSERT_EQ(v.members.size(), 3U);
    const JsonValue* a = v.member("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->kind, JsonKind::Array);
    ASSERT_EQ(a->items.size(), 6U);
    EXPECT_EQ(a->items[0].number, 1.0);
    EXPECT_EQ(a->items[1].number, -2.5);
    EXPECT_EQ(a->items[2].number, 300.0);
    EXPECT_EQ(a->items[3].kind, JsonKind::Boolean);
    EXPECT_TRUE(a->items[3].boolean);
    EXPECT_FALSE(a->items[4].boolean);
    EXPECT_EQ(a->items[5].kind, JsonKind::Null);
    ASSERT_NE(v.member("b"), nullptr);
    ASSERT_NE(v.member("b")->member("c"), nullptr);
    EXPECT_EQ(v.member("b")->member("c")->text, "d");
    ASSERT_NE(v.member(""), nullptr);
    EXPECT_EQ(v.member("")->kind, JsonKind::Array);
    EXPECT_EQ(v.member("missing"), nullptr);
    EXPECT_EQ(a->member("a"), nullptr);                       // an array has no members
    EXPECT_EQ(read("\xEF\xBB\xBF[]").kind, JsonKind::Array);  // a byte order mark first
    EXPECT_EQ(read("\"x\"").text, "x");                       // any value at the top
}

TEST(JsonReader, StringsWithEveryEscapeAndUtf8) {
    struct Case {
        const char* name;
        std::string_view json;
        // A view carries its length, so the expected text may hold a zero byte; a plain C string
        // would end after the a.
        std::string_view text;
    };
    // Raw literals hand the backslashes to the reader untouched. The surrogate pair works out as
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which UTF-8 writes as F0 9F 98 80.
    const Case cases[] = {
        {"short escapes", R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
        {"basic plane escape", R"("\u00e4\u00DF\u20ac")", "äß€"},
        {"escaped zero byte", R"("a\u0000b")", std::string_view("a\0b", 3)},
        {"surrogate pair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"raw UTF-8", "\"Fläche \xF0\x9F\x98\x80\"", "Fläche \xF0\x9F\x98\x80"},
        {"empty", R"("")", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.json).text, c.text) << c.name;
    }
}

TEST(JsonReader, NumbersAsJsonWritesThemWhateverTheirSize) {
    struct Case {
        const char* json;
        double value;
    };
    const Case cases[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"0.02", 0.02},
        {"-4.5E+1", -45.0},
        {"1e-2", 0.01},
        {"1e308", 1e308},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e-400", 0.0},  // too small for a double: 0, as JSON leaves it to the reader
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        const JsonValue v = read(c.json);
        EXPECT_EQ(v.kind, JsonKind::Number) << c.json;
        EXPECT_EQ(v.number, c.value) << c.json;
        // -0.0 == 0.0 holds, so the comparison above cannot tell "-0" from "0"; the sign bit can.
        EXPECT_EQ(std::signbit(v.number), std::signbit(c.value)) << c.json;
    }
}

struct FaultCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and keep to letters and digits.
    const char* name;
    std::string text;
    JsonFault fault;
    int line;
    int column;
};

class JsonFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(JsonFaults, AreFoundWhereTheyLie) {
    const FaultCase& c = GetParam();
    const JsonError error = fault(c.text);
    EXPECT_EQ(error.fault, c.fault);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
}

// The place depends on the kind of fault. A number out of range or with a leading zero is reported
// at its first character, but a missing digit where it was expected: "1." at column 3. A bad
// escape points at its backslash, a repeated key at the opening quote of the second one. In
// ColumnCountsCharacters a bracket, a quote, five characters, a quote and a comma come before the
// stray bracket, hence column 10 although the bytes are more.
INSTANTIATE_TEST_SUITE_P(
    Rfc8259Forbids, JsonFaults,
    ::testing::Values(
        FaultCase{"Empty", "", JsonFault::Syntax, 1, 1},
        FaultCase{"BlanksOnly", " \n\t ", JsonFault::Syntax, 2, 3},
        FaultCase{"NaN", "[NaN]", JsonFault::Syntax, 1, 2},
        FaultCase{"Infinity", "[1, Infinity]", JsonFault::Syntax, 1, 5},
        FaultCase{"MinusInfinity", "-Infinity", JsonFault::Syntax, 1, 1},
        FaultCase{"LeadingPlus", "+1", JsonFault::Syntax, 1, 1},
        FaultCase{"Hex", "0x10", JsonFault::Syntax, 1, 2},
        FaultCase{"LeadingZero", "012", JsonFault::Syntax, 1, 1},
        FaultCase{"PointWithoutDigits", "1.", JsonFault::Syntax, 1, 3},
        FaultCase{"PointFirst", ".5", JsonFault::Syntax, 1, 1},
        FaultCase{"ExponentWithoutDigits", "1e+", JsonFault::Syntax, 1, 4},
        FaultCase{"Overflow", "[0,\n 1e309]", JsonFault::NumberRange, 2, 2},
        FaultCase{"NegativeOverflow", "-1e400", JsonFault::NumberRange, 1, 1},
        FaultCase{"LongOverflow", std::string(400, '9'), JsonFault::NumberRange, 1, 1},
        FaultCase{"TrailingComma", "[1,]", JsonFault::Syntax, 1, 4},
        FaultCase{"MissingComma", "[1 2]", JsonFault::Syntax, 1, 4},
        FaultCase{"UnclosedArray", "[1", JsonFault::Syntax, 1, 3},
        FaultCase{"UnquotedKey", "{a: 1}", JsonFault::Syntax, 1, 2},
        FaultCase{"SingleQuotes", "['a']", JsonFault::Syntax, 1, 2},
        FaultCase{"MissingColon", "{\"a\" 1}", JsonFault::Syntax, 1, 6},
        FaultCase{"SecondValue", "{} {}", JsonFault::Syntax, 1, 4},
        FaultCase{"Comment", "[1] // one", JsonFault::Syntax, 1, 5},
        FaultCase{"WrongLiteral", "[tru]", JsonFault::Syntax, 1, 2},
        FaultCase{"CapitalLiteral", "True", JsonFault::Syntax, 1, 1},
        FaultCase{"UnterminatedString", "\"abc", JsonFault::Syntax, 1, 5},
        FaultCase{"RawNewlineInString", "\"a\nb\"", JsonFault::Syntax, 1, 3},
        FaultCase{"UnknownEscape", R"("\x41")", JsonFault::Syntax, 1, 2},
        FaultCase{"ShortUnicodeEscape", R"("\u12")", JsonFault::Syntax, 1, 2},
        FaultCase{"BackslashAtEnd", "\"\\", JsonFault::Syntax, 1, 2},
        FaultCase{"LoneHighSurrogate", R"("\ud83d")", JsonFault::Encoding, 1, 2},
        FaultCase{"HighSurrogateThenLetter", R"("\ud83dx")", JsonFault::Encoding, 1, 2},
        FaultCase{"TwoHighSurrogates", R"("\ud83d\ud83d")", JsonFault::Encoding, 1, 2},
        FaultCase{"LoneLowSurrogate", R"(["\ude00"])", JsonFault::Encoding, 1, 3},
        FaultCase{"Latin1Byte", "[\"Gr\xFC\xDF\"]", JsonFault::Encoding, 1, 5},
        FaultCase{"Overlong", "\"\xC0\xAF\"", JsonFault::Encoding, 1, 2},
        FaultCase{"EncodedSurrogate", "\"\xED\xA0\x80\"", JsonFault::Encoding, 1, 2},
        FaultCase{"BeyondUnicode", "\"\xF4\x90\x80\x80\"", JsonFault::Encoding, 1, 2},
        FaultCase{"CutSequence", "\"\xE2\x82", JsonFault::Encoding, 1, 2},
        // A character is one UTF-8 sequence, so the column counts what an editor shows.
        FaultCase{"ColumnCountsCharacters", "[\"äöü€\xF0\x9F\x98\x80\",]", JsonFault::Syntax, 1,
                  10},
        FaultCase{"DuplicateKey", "{\"a\": 1,\n \"b\": 2,\n \"a\": 3}", JsonFault::DuplicateKey, 3,
                  2},
        FaultCase{"DuplicateNestedKey", "[{\"x\": {\"k\": 1, \"k\": 1}}]", JsonFault::DuplicateKey,
                  1, 17}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JsonReader, NestingIsBoundedAndTheBoundIsExact) {
    // At depth 30000 this makes 60000 characters, still under the 65536 allowed, so that refusal
    // comes from the depth and not from the length.
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    EXPECT_EQ(read(nested(16)).kind, JsonKind::Array);
    const JsonError deep = fault(nested(17));
    EXPECT_EQ(deep.fault, JsonFault::TooDeep);
    EXPECT_EQ(deep.column, 17);
    // Far deeper than any stack would take, and objects count alike.
    EXPECT_EQ(fault(nested(30000)).fault, JsonFault::TooDeep);
    std::string objects;
    for (int i = 0; i < 17; ++i) {
        objects += "{\"a\":";
    }
    EXPECT_EQ(fault(objects + "1" + std::string(17, '}')).fault, JsonFault::TooDeep);
    // JsonLimits takes the length first and the depth second: six characters are far below 1024,
    // so the depth of 2 is what refuses three levels.
    EXPECT_EQ(fault(nested(3), JsonLimits{1024, 2}).fault, JsonFault::TooDeep);
}

TEST(JsonReader, TextsOverTheLimitAreRefusedBeforeReading) {
    // A bracket, 65534 blanks and a bracket make 65536 characters, the longest text accepted.
    const std::string atLimit = "[" + std::string(64 * 1024 - 2, ' ') + "]";
    EXPECT_EQ(read(atLimit).kind, JsonKind::Array);
    EXPECT_EQ(fault(atLimit + " ").fault, JsonFault::TooLong);
    // A megabyte of blanks (or of anything) is not even looked at.
    EXPECT_EQ(fault(std::string(1 << 20, ' ')).fault, JsonFault::TooLong);
    // Seventeen of these brackets would already be too deep, so TooLong shows that the length is
    // checked first.
    EXPECT_EQ(fault(std::string(1 << 20, '[')).fault, JsonFault::TooLong);
}

TEST(JsonReader, ManyValuesAndKeysWithinTheLimit) {
    // As many values as 64 KiB can hold, and an object of thousands of keys whose one
    // duplicate, the last, is found.
    std::string numbers = "[0";
    // A turn adds two characters to an even size, so the loop ends at 65534 and the closing
    // bracket makes 65535, one below the limit. That holds 32767 values.
    while (numbers.size() < 64 * 1024 - 3) {
        numbers += ",0";
    }
    numbers += "]";
    EXPECT_EQ(read(numbers).items.size(), (numbers.size() - 1) / 2);
    std::string keys = "{";
    // The 5000 entries come to 43890 characters, so the text stays within the length limit and the
    // duplicate is what gets refused.
    for (int i = 0; i < 5000; ++i) {
        keys += "\"" + std::to_string(i) + "\":0,";
    }
    keys += "\"17\":1}";
    const JsonError duplicate = fault(keys);
    EXPECT_EQ(duplicate.fault, JsonFault::DuplicateKey);
    // The offset counts from 0. The last entry with the closing brace is 7 characters long, so
    // this is the opening quote of the second "17".
    EXPECT_EQ(duplicate.offset, keys.size() - 7);
}

}  // namespace
}  // namespace vs
