#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/figure/figure.h"
#include "core/figure/figurefile.h"

namespace vs {

// The figure in a link: the fragment of an address ("...#figur=<data>"), the data being the
// figure's compact file text in base64url without padding. A page that opens with such a
// fragment shows the figure; no server ever sees it.

inline constexpr std::string_view FigureLinkKey = "figur=";
// A longer link text is refused before it is read.
inline constexpr std::size_t FigureLinkLimit = std::size_t{96} * 1024;

// "figur=<data>", to follow the "#" of the lesson's address.
std::string figureLink(const Figure& figure);

// The figure of a link: a whole address (everything up to and including its first "#" is
// passed over), a fragment "#figur=<data>" or "figur=<data>", with blanks around it allowed.
// Data that is no strict base64url (another character, padding, a cut-off end) is refused, and
// so is a link without a figure; the figure's text is then read as a file is.
FigureReading readFigureLink(std::string_view link);

}  // namespace vs
