/*
 * Turns the settings of a practice series into a seven-character code and back. Writing packs
 * kind, level, length and seed into one number, spells it as six base-19 digits and appends a
 * check digit. Reading first scans the text into digit values, then refuses it at the first test
 * it fails, and unpacks the number only when the tests have passed. Both directions share the
 * alphabet and the packing order, so a change to one side needs the same change on the other.
 */
#include "core/practice/seriescode.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/lesson/utf8.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

// A character's position is its digit value, from 0 for '2' to 18 for 'Y', so reordering the
// string changes what codes mean.
constexpr std::string_view Alphabet = "23456789AEFJKNRUWXY";
constexpr std::uint32_t Base = Alphabet.size();
static_assert(Base == 19, "the check character needs a prime number of characters");
constexpr int DataLength = SeriesCodeLength - 1;
constexpr std::uint32_t KindChoices = AllTaskKinds.size() + 1;  // the four and the mix
constexpr std::uint32_t LevelChoices = HighestLevel - LowestLevel + 1;
constexpr std::uint32_t LengthChoices = SeriesLengths.size();
constexpr std::uint32_t SettingChoices = KindChoices * LevelChoices * LengthChoices;

constexpr std::uint32_t power(std::uint32_t base, int exponent) {
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}
// 5 kinds * 2 levels * 3 lengths * 2^20 seeds make 31,457,280 series, against 19^6 = 47,045,881
// values of six digits. The bound also keeps the packed number within 32 bits.
static_assert(SettingChoices * SeriesSeedLimit <= power(Base, DataLength),
              "every series must have a code");

std::optional<std::uint32_t> valueOf(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    const std::size_t at = Alphabet.find(c);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(at);
}

bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r';
}

// The check character's value: the one that makes the weighted sum a multiple of the base.
std::uint32_t checkValue(const std::array<std::uint32_t, SeriesCodeLength>& values) {
    // Only the six data digits are read, so the last slot need not be filled yet. For 9KRR-FE4 the
    // digits 7, 12, 14, 14, 10, 9 give the sum 233, which is 5 mod 19; (19 - 5) * 11 = 154 leaves
    // 2, the character '4'.
    std::uint32_t sum = 0;
    for (int i = 0; i < DataLength; ++i) {
        sum += static_cast<std::uint32_t>(i + 1) * values.at(static_cast<std::size_t>(i));
    }
    // SeriesCodeLength * 11 = 77 = 1 (mod 19): 11 undoes the check character's weight.
    constexpr std::uint32_t InverseWeight = 11;
    static_assert(SeriesCodeLength * InverseWeight % Base == 1);
    return (Base - sum % Base) % Base * InverseWeight % Base;
}

std::string grouped(const std::array<std::uint32_t, SeriesCodeLength>& values) {
    std::string code;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 4) {
            code += '-';
        }
        code += Alphabet.at(values.at(i));
    }
    return code;
}

// The character at `at` as a message can show it: a whole UTF-8 character, or a byte that
// starts none in hexadecimal.
std::string shownCharacter(std::string_view text, std::size_t at) {
    const std::size_t length = wellFormedLength(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    // Control characters are valid UTF-8 but invisible in a message, so they are written in
    // hexadecimal too: byte 7 becomes "0x07".
    if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F))) {
        constexpr std::string_view Hex = "0123456789ABCDEF";
        return std::string("0x") + Hex.at(byte >> 4U) + Hex.at(byte & 0xFU);
    }
    return std::string(text.substr(at, length));
}

struct Scan {
    std::array<std::uint32_t, SeriesCodeLength> values{};
    std::size_t count = 0;                 // characters of codes, up to the first other one
    std::optional<std::size_t> unknownAt;  // where the first other character stands
};

// Counting goes on past seven characters although only the first seven values are kept, so that a
// code that is too long can be reported with its real count.
Scan scan(std::string_view text) {
    Scan result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i])) {
            continue;
        }
        const std::optional<std::uint32_t> value = valueOf(text[i]);
        if (!value) {
            result.unknownAt = i;
            return result;
        }
        if (result.count < result.values.size()) {
            result.values.at(result.count) = *value;
        }
        ++result.count;
    }
    return result;
}

std::string letterList() {
    std::string letters;
    for (const char c : Alphabet) {
        if (c >= 'A' && c <= 'Z') {
            letters += letters.empty() ? "" : ", ";
            letters += c;
        }
    }
    return letters;
}

SeriesCodeReading refused(SeriesCodeProblem problem, std::string message) {
    return {std::nullopt, problem, std::move(message)};
}

}  // namespace

std::string writeSeriesCode(const SeriesSettings& settings) {
    // One past the last kind stands for the mix.
    std::uint32_t kind = AllTaskKinds.size();
    if (settings.kind) {
        // The enumerator's number serves as the index into AllTaskKinds when the code is read, so
        // the enum and that array must keep the same order.
        kind = static_cast<std::uint32_t>(*settings.kind);
    }
    const auto level = static_cast<std::uint32_t>(
        std::clamp(settings.level, LowestLevel, HighestLevel) - LowestLevel);
    std::uint32_t length = 0;
    while (length + 1 < SeriesLengths.size() && SeriesLengths.at(length) < settings.length) {
        ++length;
    }
    // Kind varies fastest, then level, then length: FindPreimage (3) at level 2 (1) with 10 tasks
    // (1) gives 3 + 5 * (1 + 2 * 1) = 18.
    const std::uint32_t setting = kind + KindChoices * (level + LevelChoices * length);
    std::uint32_t value = setting * SeriesSeedLimit + settings.seed % SeriesSeedLimit;

    std::array<std::uint32_t, SeriesCodeLength> values{};
    // Remainders yield the lowest digit first, so the array is filled from the right, and leading
    // zeros come out as '2'.
    for (int i = DataLength - 1; i >= 0; --i) {
        values.at(static_cast<std::size_t>(i)) = value % Base;
        value /= Base;
    }
    values.back() = checkValue(values);
    return grouped(values);
}

std::optional<std::string> normalisedSeriesCode(std::string_view text) {
    const Scan read = scan(text);
    if (read.unknownAt || read.count != SeriesCodeLength) {
        return std::nullopt;
    }
    // Spelling the code afresh from its values makes different typings equal: "9krr fe4" gives
    // "9KRR-FE4".
    return grouped(read.values);
}

SeriesCodeReading readSeriesCode(std::string_view text) {
    const Scan read = scan(text);
    // This test comes first because the scan stops at an unknown character, which leaves the count
    // and the values incomplete.
    if (read.unknownAt) {
        return refused(SeriesCodeProblem::UnknownCharacter,
                       formatText(TextId::PracticeCodeUnknownCharacter,
                                  {shownCharacter(text, *read.unknownAt), letterList()}));
    }
    if (read.count == 0) {
        // The qualifier is needed because the parameter `text` hides the function of that name.
        return refused(SeriesCodeProblem::Empty, std::string(vs::text(TextId::PracticeCodeEmpty)));
    }
    const std::string count = std::to_string(read.count);
    const std::string expected = std::to_string(SeriesCodeLength);
    if (read.count < SeriesCodeLength) {
        return refused(SeriesCodeProblem::TooShort,
                       formatText(TextId::PracticeCodeTooShort, {count, expected}));
    }
    if (read.count > SeriesCodeLength) {
        return refused(SeriesCodeProblem::TooLong,
                       formatText(TextId::PracticeCodeTooLong, {count, expected}));
    }
    // By now there are exactly seven values, so the last one really is the check character.
    if (checkValue(read.values) != read.values.back()) {
        return refused(SeriesCodeProblem::BadCheck,
                       std::string(vs::text(TextId::PracticeCodeBadCheck)));
    }
    std::uint32_t value = 0;
    for (int i = 0; i < DataLength; ++i) {
        value = value * Base + read.values.at(static_cast<std::size_t>(i));
    }
    const std::uint32_t setting = value / SeriesSeedLimit;
    // Six digits reach up to 47,045,880, so the setting can come out as high as 44, while only 0
    // to 29 describe a series.
    if (setting >= SettingChoices) {
        return refused(SeriesCodeProblem::NoSeries,
                       std::string(vs::text(TextId::PracticeCodeNoSeries)));
    }
    SeriesSettings settings;
    const std::uint32_t kind = setting % KindChoices;
    // The remaining value, 4, leaves the kind unset, which means the mix.
    if (kind < AllTaskKinds.size()) {
        settings.kind = AllTaskKinds.at(kind);
    }
    settings.level = static_cast<int>(setting / KindChoices % LevelChoices) + LowestLevel;
    // With the setting below 30, this index is at most 2.
    settings.length = SeriesLengths.at(setting / (KindChoices * LevelChoices));
    settings.seed = value % SeriesSeedLimit;
    return {settings, SeriesCodeProblem::None, {}};
}

}  // namespace vs
