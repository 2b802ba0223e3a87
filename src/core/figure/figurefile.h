#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/figure/figure.h"
#include "core/text/textid.h"

namespace vs {

// The figure file: a small JSON text of our own, described in docs/FIGURE-FORMAT.md.

inline constexpr std::string_view FigureFormatName = "verschiebung-figur";
// The version this program writes; it reads every version up to it and refuses a later one.
inline constexpr int FigureFormatVersion = 1;
// A longer text is refused before it is read.
inline constexpr std::size_t FigureFileLimit = std::size_t{64} * 1024;
// How the name of a figure file the program writes ends; any JSON file is read.
inline constexpr std::string_view FigureFileSuffix = ".figur.json";

// Why a figure was refused: a text of the catalogue and what fills its placeholders.
struct FigureProblem {
    TextId text;
    std::vector<std::string> arguments;
    // The message in the chosen language.
    std::string message() const;
    friend bool operator==(const FigureProblem&, const FigureProblem&) = default;
};

// What reading a file or a link gave: the figure, or why there is none.
class FigureReading {
public:
    // Implicit, so that a reader returns either the figure or the problem.
    FigureReading(Figure figure) : m_result(std::move(figure)) {}
    FigureReading(FigureProblem problem) : m_result(std::move(problem)) {}

    bool ok() const { return std::holds_alternative<Figure>(m_result); }
    // Null unless ok().
    const Figure* figure() const { return std::get_if<Figure>(&m_result); }
    // Null when ok().
    const FigureProblem* problem() const { return std::get_if<FigureProblem>(&m_result); }
    // The problem in the chosen language; empty when ok().
    std::string message() const;

private:
    std::variant<Figure, FigureProblem> m_result;
};

enum class FigureLayout {
    Readable,  // a few lines with blanks, for a file a teacher may open in an editor
    Compact,   // one line without blanks, for a link
};

// The figure as a file's text: every number with the lesson's number rule (at most five
// decimals, no trailing zeros) and a decimal point, so the same figure always gives the same
// text. A title is cut to Figure::TitleLimit bytes and holds no control characters.
std::string writeFigure(const Figure& figure, FigureLayout layout = FigureLayout::Readable);

// Where a figure's text came from, which the words of a problem follow.
enum class FigureSource { File, Link };

// A file's text as a figure, or the first problem found in it. Keys this version does not know
// are passed over; a missing title, shift, switches object or single switch takes the
// lesson's start value. Coordinates and the shift are taken as they stand, however far out:
// the lesson clamps them when the figure is opened.
FigureReading readFigure(std::string_view text, FigureSource source = FigureSource::File);

// A title as a figure keeps it: bytes that are no UTF-8 replaced by U+FFFD, control characters
// by blanks (a title is one line), cut to Figure::TitleLimit bytes at a character's end.
std::string figureTitle(std::string_view text);

}  // namespace vs
