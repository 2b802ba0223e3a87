#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/practice/taskkind.h"

namespace vs {

// The code of a series, which a teacher reads out or writes on the board and every pupil types:
// seven characters, written like "9KRR-FE4" in a group of four and one of three. Six carry the
// series (kind or mix, level, length and a seed of 20 bits), the seventh is a check character.
//
// The characters are the digits 2 to 9 and the letters A E F J K N R U W X Y: no 0/O/Q/D, 1/I/L
// or 5/S, 2/Z, 6/G, 8/B look-alikes, and of the letters whose German names are misheard for
// one another (Be, Ce, De, Ge, Pe, Te; Em, En; Ef, Es; Ha, Ka) only a few that are told apart
// well (E and We, Ef and En, A and Ka). 19 characters, a prime: with the weights 1 to 7 the
// weighted sum of all seven is a multiple of 19 for every code, and a single wrong character or
// a swap of two neighbours always breaks it.

inline constexpr int SeriesCodeLength = 7;
inline constexpr std::uint32_t SeriesSeedLimit = std::uint32_t{1} << 20U;  // seeds 0 .. limit - 1

// The normalised code of a series (upper case, "XXXX-XXX"); a seed at or over the limit is
// taken modulo the limit, a level or length the series cannot have as the nearest one it can.
std::string writeSeriesCode(const SeriesSettings& settings);

enum class SeriesCodeProblem : std::uint8_t {
    None,              // the code is good
    Empty,             // nothing but blanks and hyphens
    UnknownCharacter,  // a character no code has
    TooShort,
    TooLong,
    BadCheck,  // the check character does not fit: a character is wrong or two are swapped
    NoSeries,  // the check fits, but the fields describe no series
};

struct SeriesCodeReading {
    std::optional<SeriesSettings> settings;               // the series, when the code is good
    SeriesCodeProblem problem = SeriesCodeProblem::None;  // otherwise what is wrong
    std::string message;                                  // and that, for the pupil
};

// Reads a code as a pupil types it: lower case is taken as upper case, blanks and hyphens
// anywhere are left out. Any text of any length is read safely; the first character no code
// has is named in the message.
SeriesCodeReading readSeriesCode(std::string_view text);

// The code without its blanks and hyphens in upper case and grouped "XXXX-XXX", when it has only
// characters of codes and the right length (whether or not its check character fits).
std::optional<std::string> normalisedSeriesCode(std::string_view text);

}  // namespace vs
