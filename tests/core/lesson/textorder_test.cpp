/*
 * Pins down the German text order, the decoding beneath texts with broken bytes, and a list kept
 * in that order. The order rows run through one parameterised test that compares each pair in both
 * directions. The list test then relies on the same rules: case alone makes a duplicate, an umlaut
 * does not.
 */
#include "core/lesson/textorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/lesson/scripterror.h"
#include "core/lesson/sortedtextlist.h"
#include "core/lesson/utf8.h"

namespace vs {
namespace {

struct OrderCase {
    const char* name;
    const char* first;
    const char* second;
    int expected;  // sign of compareText(first, second)
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class TextOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The result is compared for equality, so it must be exactly -1, 0 or 1, and swapping the texts
// must flip the sign.
TEST_P(TextOrderTest, ComparesBothWays) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(compareText(c.first, c.second), c.expected);
    EXPECT_EQ(compareText(c.second, c.first), -c.expected);
}

// Base letters decide first and umlauts only break a tie: "Äpfel" follows "Apfel" but precedes
// "Apfelsine".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextOrderTest,
    ::testing::Values(OrderCase{"CaseIgnored", "Verschiebung", "VERSCHIEBUNG", 0},
                      OrderCase{"UmlautCaseIgnored", "Äpfel", "äPFEL", 0},
                      OrderCase{"LowerBeforeUpperLetter", "a", "B", -1},
                      OrderCase{"PlainBeforeUmlaut", "Apfel", "Äpfel", -1},
                      OrderCase{"UmlautWithItsBaseLetter", "Äpfel", "Apfelsine", -1},
                      OrderCase{"UmlautBeforeNextLetter", "Äpfel", "Birne", -1},
                      OrderCase{"SharpSAsDoubleS", "Straße", "Strasze", -1},
                      OrderCase{"SharpSAfterDoubleS", "Strasse", "Straße", -1},
                      OrderCase{"PrefixFirst", "Dreh", "Drehung", -1},
                      OrderCase{"BlankFirst", " ", "A", -1},
                      OrderCase{"BrokenBytesDiffer", "\xff", "\xfe", 1},
                      OrderCase{"Empty", "", "", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Utf8Test, DecodesCharactersAndKeepsBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aÄ°€"), U"aÄ°€");
    // A cut-off sequence, an overlong form and a lone continuation byte.
    EXPECT_EQ(decodeUtf8("\xc3"), std::u32string{char32_t{0xDCC3}});
    // Each broken byte b becomes 0xDC00 + b on its own, so 0xC0 gives 0xDCC0 and no byte is lost
    // or merged.
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), (std::u32string{char32_t{0xDCC0}, char32_t{0xDCAF}}));
    EXPECT_EQ(decodeUtf8("\x80x"), (std::u32string{char32_t{0xDC80}, U'x'}));
}

TEST(SortedTextListTest, KeepsOrderAndTheFirstSpelling) {
    SortedTextList list;
    EXPECT_TRUE(list.add("birne"));
    EXPECT_TRUE(list.add("Apfel"));
    // Equal to "Apfel" apart from case, so it is refused and the stored spelling stays.
    EXPECT_FALSE(list.add("APFEL"));
    EXPECT_TRUE(list.add("äpfel"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), "Apfel");
    EXPECT_EQ(list.at(1), "äpfel");
    EXPECT_EQ(list.at(2), "birne");
    try {
        (void)list.at(3);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        // Index and count are both 3 here, so the text does not show which one is printed.
        EXPECT_STREQ(error.what(), "Listenindex überschreitet das Maximum (3)");
    }
    EXPECT_THROW((void)list.at(-1), ScriptError);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace vs
