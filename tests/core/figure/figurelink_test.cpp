// The figure in a link: base64url read strictly, the forms a pasted link comes in, and the
// message each kind of bad link gives.
#include "core/figure/figurelink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/figure/base64url.h"
#include "support/languagescope.h"

namespace vs {
namespace {

// Checks the path of a figure into a link and back: compact JSON, encoded as base64url, behind the
// key "figur=". The codec is tested first by itself, then whole links made by figureLink are read
// by readFigureLink in the forms they are pasted in. Bad links run as a table of cases under a
// German LanguageScope. Damage to the encoding, the JSON or the UTF-8 ends in one common message,
// while faults in the figure itself keep the messages that readFigure gives for files.
TEST(Base64Url, EncodesAndDecodesTheRfcVectorsWithTheUrlAlphabet) {
    struct Vector {
        // A view with its own length, since one of the rows holds zero bytes, at which a plain C
        // string would end.
        std::string_view bytes;
        std::string_view text;
    };
    // One, two and three bytes give two, three and four characters, with no "=" to fill up. FB FF
    // splits into the six-bit values 62, 63 and 60, which are "-", "_" and "8".
    const Vector vectors[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "-_8"},  // "+/8=" in the standard alphabet
        {std::string_view("\0\0\0", 3), "AAAA"},
    };
    for (const Vector& v : vectors) {
        EXPECT_EQ(encodeBase64Url(v.bytes), v.text);
        EXPECT_EQ(decodeBase64Url(v.text), std::optional<std::string>(std::string(v.bytes)))
            << v.text;
    }
    // Runs through all 256 byte values, including zero and those that are negative where char is
    // signed.
    std::string every;
    for (int b = 0; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    EXPECT_EQ(decodeBase64Url(encodeBase64Url(every)), every);
}

TEST(Base64Url, RefusesAnyTextThatIsNotTheOneFormOfItsBytes) {
    // A character carries six bits, so a length that leaves one over after groups of four, as in
    // "Z" or "Zm9vY", cannot complete a byte. Padding, "+" and "/", blanks, line breaks and
    // percent escapes are refused, not skipped or converted.
    for (const char* text :
         {"Zg==", "Zg=", "Z", "Zm9vY", "Zh", "Zm9", "Zm9v+", "Zm9v/", "Zm 9v", "Zm9v\n", "Zm9v%3D",
          "\xC3\xA4"
          "AAA"}) {
        EXPECT_EQ(decodeBase64Url(text), std::nullopt) << text;
    }
    // "Zm9" and "Zh" are one bit off the canonical "Zm8" and "Zg": only their unused bits differ.
    EXPECT_TRUE(decodeBase64Url("Zm8").has_value());
}

Figure flag() {
    Figure f;
    f.title = "Fahne „Ä“";
    // No number here has more than two decimals, so writing rounds nothing away and the figure
    // read back can be compared for equality.
    f.points = {{0, 0}, {0, 4}, {2.5, 3.5}, {0, 3}, {-0.02, 7.98}};
    f.shift = {-4, 2.5};
    f.switches = {true, false, false, true, true, true};
    return f;
}

TEST(FigureLink, ReadsBackTheFigureFromEveryFormALinkIsPastedIn) {
    const std::string link = figureLink(flag());
    // The cut at substr(6) below relies on these six characters, so the test ends here if they are
    // missing.
    ASSERT_TRUE(link.starts_with("figur="));
    EXPECT_EQ(link.find_first_not_of(
                  "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_=", 0),
              std::string::npos)
        << "nothing an address would have to escape";
    EXPECT_EQ(decodeBase64Url(link.substr(6)), writeFigure(flag(), FigureLayout::Compact));
    // The form with "?lang=en" has a "=" before the fragment, which must not be taken for the
    // figure's key. The last form has blanks before it and a line break behind it, as copied text
    // often does.
    for (const std::string& pasted :
         {link, "#" + link, "https://schule.example/verschiebung/?lang=en#" + link,
          "http://127.0.0.1:8080/#" + link, "  " + link + "\r\n"}) {
        const FigureReading reading = readFigureLink(pasted);
        // Guards the dereference below, as figure() is null when a link is refused.
        ASSERT_TRUE(reading.ok()) << reading.message() << "\n" << pasted;
        EXPECT_EQ(*reading.figure(), flag()) << pasted;
    }
    EXPECT_EQ(*readFigureLink(figureLink(Figure{})).figure(), Figure{});
}

// Wraps text of the caller's choice in a correct encoding, so that a row reaches the checks behind
// the base64url decoder.
std::string linkOf(std::string_view json) {
    return "#figur=" + encodeBase64Url(json);
}

struct BadLink {
    const char* name;
    std::string link;
    const char* message;
};

class BadLinks : public ::testing::TestWithParam<BadLink> {};

TEST_P(BadLinks, AreRefusedWithAMessageThatNamesTheProblem) {
    const LanguageScope german("de");
    const FigureReading reading = readFigureLink(GetParam().link);
    ASSERT_FALSE(reading.ok());
    EXPECT_EQ(reading.message(), GetParam().message);
}

// The CutOff row drops the last seven characters of this link.
const std::string Good = figureLink(flag());

// Padding adds the "=" that standard base64 would put behind "e30", and is still refused.
// FigureOverTheFileLimit comes to about 87,500 characters, fewer than the 98,304 of the last row,
// but decodes to more than the 64 KiB a figure may have; it must be called too long, not damaged.
// A key with nothing behind it counts as no figure at all.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLinks,
    ::testing::Values(
        BadLink{"Empty", "", "Der Link enthält keine Figur."},
        BadLink{"AddressWithoutFragment", "https://schule.example/verschiebung/",
                "Der Link enthält keine Figur."},
        BadLink{"OtherFragment", "https://schule.example/#hilfe", "Der Link enthält keine Figur."},
        BadLink{"KeyWithoutData", "#figur=", "Der Link enthält keine Figur."},
        BadLink{"OtherAlphabet", "#figur=ab$d",
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"Padding", "#figur=" + encodeBase64Url("{}") + "=",
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"CutOff", Good.substr(0, Good.size() - 7),
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"NotJson", linkOf("Haus"),
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"NotUtf8", linkOf("{\"format\": \"\xFF\"}"),
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"DeepNesting", linkOf(std::string(40, '[') + std::string(40, ']')),
                "Der Link ist beschädigt: die Figur darin ist unvollständig oder falsch kopiert."},
        BadLink{"OtherJson", linkOf(R"({"format": "geometrie", "version": 1})"),
                "Der Link enthält keine Figur der Verschiebung."},
        BadLink{"NewerVersion", linkOf(R"({"format": "verschiebung-figur", "version": 3})"),
                "Die Figur stammt aus einer neueren Version des Programms: bitte das Programm "
                "aktualisieren."},
        BadLink{"NinePoints", linkOf(R"({"format": "verschiebung-figur", "version": 1, "points":
                       [[1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 1]]})"),
                "Die Figur hat mehr als 8 Punkte."},
        BadLink{"CoordinateAsText",
                linkOf(R"({"format": "verschiebung-figur", "version": 1, "points": [[1, "2"]]})"),
                "Punkt A: die y-Koordinate ist keine Zahl."},
        BadLink{"FigureOverTheFileLimit",
                linkOf(R"({"format": "verschiebung-figur", "version": 1, "points": [])" +
                       std::string(64 * 1024, ' ') + "}"),
                "Der Link ist zu lang für eine Figur."},
        BadLink{"LinkOverItsLimit", "#figur=" + std::string(96 * 1024, 'A'),
                "Der Link ist zu lang für eine Figur."}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs
