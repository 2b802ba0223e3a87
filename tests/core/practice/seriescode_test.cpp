/*
 * Checks the short code that stands for a series' settings, in both directions. writeSeriesCode
 * turns settings into seven characters with a hyphen after the fourth, and readSeriesCode gives
 * back either the settings or a problem with a message for the pupil. The tests cover the round
 * trip, tolerant typing, the check character at the end and the order in which faults are
 * reported.
 */
#include "core/practice/seriescode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs {
namespace {

// The nineteen characters a code may contain. The list must agree with what readSeriesCode
// accepts: a character it does not know would give UnknownCharacter where the typo test expects
// BadCheck.
constexpr std::string_view Alphabet = "23456789AEFJKNRUWXY";

// Combines each kind, and the empty kind for a mix, with each level and each series length for one
// seed. The unnamed namespace keeps it apart from the function of the same name in the task tests.
std::vector<SeriesSettings> everySetting(std::uint32_t seed) {
    std::vector<SeriesSettings> all;
    std::vector<std::optional<TaskKind>> kinds(AllTaskKinds.begin(), AllTaskKinds.end());
    kinds.emplace_back(std::nullopt);
    for (const auto kind : kinds) {
        for (int level = LowestLevel; level <= HighestLevel; ++level) {
            for (const int length : SeriesLengths) {
                all.push_back({kind, level, length, seed});
            }
        }
    }
    return all;
}

// Codes pinned by a separate Python reference of the encoding, so that a code written on the
// board today opens the same series in every later version.
TEST(SeriesCode, WritesThePinnedCodes) {
    // The first kind, the lowest level, a length of 5 and seed 0 give the code made of 2s alone,
    // check character included. Small values keep the leading 2s, so a code has the same length
    // for each series.
    EXPECT_EQ(writeSeriesCode({TaskKind::DrawImage, 1, 5, 0}), "2222-222");
    EXPECT_EQ(writeSeriesCode({std::nullopt, 2, 20, SeriesSeedLimit - 1}), "KN97-77A");
    EXPECT_EQ(writeSeriesCode({TaskKind::FindPreimage, 2, 10, 123456}), "9KRR-FE4");
    EXPECT_EQ(writeSeriesCode({TaskKind::FindShift, 1, 10, 777}), "6KER-667");
}

TEST(SeriesCode, EverySeriesReadsBackFromItsCode) {
    // Both ends of the seed range are included, since a field that overflowed into its neighbour
    // would show there first.
    for (const std::uint32_t seed : {0U, 1U, 4711U, SeriesSeedLimit / 2, SeriesSeedLimit - 1}) {
        for (const SeriesSettings& settings : everySetting(seed)) {
            const std::string code = writeSeriesCode(settings);
            ASSERT_EQ(code.size(), 8U);
            EXPECT_EQ(code[4], '-');
            const SeriesCodeReading reading = readSeriesCode(code);
            // Has to be an ASSERT: the next line dereferences the settings, which are empty when
            // the code was refused.
            ASSERT_TRUE(reading.settings) << code << ": " << reading.message;
            EXPECT_EQ(*reading.settings, settings) << code;
            EXPECT_EQ(reading.problem, SeriesCodeProblem::None);
            // A code as written is already in its normal form, so normalising it must change
            // nothing.
            EXPECT_EQ(normalisedSeriesCode(code), code);
        }
    }
}

TEST(SeriesCode, WritingTakesOutOfRangeFieldsToTheNearestSeries) {
    // The fields are not all corrected in the same way: level 7 becomes 2, length 13 becomes 20,
    // and the seed is not cut off at the limit but wraps around it, so SeriesSeedLimit + 5 becomes
    // 5.
    const SeriesSettings odd{TaskKind::FindShift, 7, 13, SeriesSeedLimit + 5};
    const SeriesCodeReading reading = readSeriesCode(writeSeriesCode(odd));
    ASSERT_TRUE(reading.settings);
    EXPECT_EQ(*reading.settings, (SeriesSettings{TaskKind::FindShift, 2, 20, 5}));
}

TEST(SeriesCode, ReadsCodesAsPupilsTypeThem) {
    const std::string_view code = "9KRR-FE4";
    // Letter case does not matter, and hyphens, spaces, tabs and line ends are skipped wherever
    // they stand. Normalising puts the one hyphen back after the fourth character.
    for (const std::string_view typed :
         {"9krr-fe4", "9KRRFE4", " 9 K R R F E 4 ", "9kr-rf-e4", "9KRR\tFE4\n", "--9KRR--FE4--"}) {
        const SeriesCodeReading reading = readSeriesCode(typed);
        ASSERT_TRUE(reading.settings) << typed << ": " << reading.message;
        EXPECT_EQ(*reading.settings, *readSeriesCode(code).settings) << typed;
        EXPECT_EQ(normalisedSeriesCode(typed), code) << typed;
    }
}

// Every single wrong character and every swap of two different neighbours is refused, at
// every place of several codes.
TEST(SeriesCode, CheckCharacterCatchesEverySingleMistakeAndNeighbourSwap) {
    for (const SeriesSettings& settings : everySetting(91234)) {
        std::string code = writeSeriesCode(settings);
        // Without the hyphen each index is a real character of the code and each swap exchanges
        // two of them. Otherwise a swap with the hyphen would leave the code unchanged to the
        // reader and be accepted.
        code.erase(4, 1);
        for (std::size_t at = 0; at < code.size(); ++at) {
            // Seven places with eighteen other characters each make 126 typos per code. The last
            // place is the check character itself, so a mistake there must be noticed too.
            for (const char other : Alphabet) {
                if (other == code[at]) {
                    continue;
                }
                std::string typo = code;
                typo[at] = other;
                EXPECT_EQ(readSeriesCode(typo).problem, SeriesCodeProblem::BadCheck) << typo;
            }
            // Swapping two equal characters gives the same valid code, so those pairs are left
            // out.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_EQ(readSeriesCode(swapped).problem, SeriesCodeProblem::BadCheck) << swapped;
            }
        }
    }
}

TEST(SeriesCode, RefusesBadCodesWithTheirMessage) {
    struct Case {
        const char* name;
        // A std::string and not a C string, because one case contains a zero byte that would end a
        // C string early.
        std::string typed;
        SeriesCodeProblem problem;
        std::string message;
    };
    const std::string letters = "A, E, F, J, K, N, R, U, W, X, Y";
    const std::string unknownStart = "Das Zeichen „";
    const std::string unknownEnd =
        "“ kommt in keinem Code vor. Ein Code hat nur die Ziffern 2 bis 9 und die Buchstaben " +
        letters + ".";
    const std::string badCheck =
        "Dieser Code stimmt nicht: Wahrscheinlich ist ein Zeichen falsch oder zwei Zeichen sind "
        "vertauscht. Bitte prüfe ihn noch einmal.";
    // The order of the checks shows in the cases: an unknown character is reported before a wrong
    // length, and the first one wins. The character is quoted as typed, so l stays lower case, and
    // a two-byte umlaut is shown whole. Lengths are counted without separators: "9KRR-FE" has 6
    // characters. The zero-byte case passes its length of 4 so that the R after the zero is kept.
    const Case cases[] = {
        {"nothing", "", SeriesCodeProblem::Empty, "Bitte gib den Code der Aufgabenreihe ein."},
        {"only separators", " - \t-", SeriesCodeProblem::Empty,
         "Bitte gib den Code der Aufgabenreihe ein."},
        {"zero", "9KRR-0E4", SeriesCodeProblem::UnknownCharacter, unknownStart + "0" + unknownEnd},
        {"letter O", "9KRR-OE4", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "O" + unknownEnd},
        {"lower-case l", "9krr-fel", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "l" + unknownEnd},
        {"the first of two", "9K1R-FE0", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "1" + unknownEnd},
        {"an umlaut, whole", "9KÄR-FE4", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "Ä" + unknownEnd},
        {"a broken byte, in hex", "9K\xFFR-FE4", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "0xFF" + unknownEnd},
        {"a control character, in hex", std::string("9K\0R", 4),
         SeriesCodeProblem::UnknownCharacter, unknownStart + "0x00" + unknownEnd},
        {"unknown beats too long", "9KRR-FE44444444@", SeriesCodeProblem::UnknownCharacter,
         unknownStart + "@" + unknownEnd},
        {"too short", "9KRR-FE", SeriesCodeProblem::TooShort,
         "Der Code ist zu kurz: Er hat 6 Zeichen, ein Code hat 7."},
        {"too long", "9KRR-FE44", SeriesCodeProblem::TooLong,
         "Der Code ist zu lang: Er hat 8 Zeichen, ein Code hat 7."},
        {"very long", std::string(1000000, 'A'), SeriesCodeProblem::TooLong,
         "Der Code ist zu lang: Er hat 1000000 Zeichen, ein Code hat 7."},
        {"wrong check character", "9KRR-FE5", SeriesCodeProblem::BadCheck, badCheck},
        {"swapped neighbours", "9KRR-EF4", SeriesCodeProblem::BadCheck, badCheck},
    };
    for (const Case& c : cases) {
        const SeriesCodeReading reading = readSeriesCode(c.typed);
        EXPECT_FALSE(reading.settings) << c.name;
        EXPECT_EQ(reading.problem, c.problem) << c.name;
        // The whole message is compared, so changing a text for pupils means changing it here as
        // well.
        EXPECT_EQ(reading.message, c.message) << c.name;
    }
}

// Codes whose fields lie past the last series exist, with a fitting check character: exactly
// one of the nineteen last characters fits, and that code names no series.
TEST(SeriesCode, RefusesACodeThatNamesNoSeries) {
    // High first characters give numbers beyond the last series, so no last character may turn
    // these starts into settings.
    for (const std::string_view start : {"YYYYYY", "W22222", "X9AEFJ"}) {
        int fitting = 0;
        // Trying each possible last character finds the fitting one without computing it here. The
        // other eighteen must give BadCheck, which shows that a misfitting check character is
        // reported before the missing series.
        for (const char last : Alphabet) {
            const SeriesCodeReading reading = readSeriesCode(std::string(start) + last);
            EXPECT_FALSE(reading.settings) << start << last;
            if (reading.problem == SeriesCodeProblem::NoSeries) {
                ++fitting;
                EXPECT_EQ(reading.message,
                          "Zu diesem Code gibt es keine Aufgabenreihe. Bitte prüfe ihn noch "
                          "einmal.");
            } else {
                EXPECT_EQ(reading.problem, SeriesCodeProblem::BadCheck) << start << last;
            }
        }
        // No fit would mean that NoSeries is never reported for this start, and two fits that a
        // wrong last character could go unnoticed.
        EXPECT_EQ(fitting, 1) << start;
    }
}

}  // namespace
}  // namespace vs
