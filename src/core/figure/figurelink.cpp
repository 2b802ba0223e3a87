/*
 * Turns a figure into link text and back by chaining the figure file's writer and reader with
 * base64url. Reading stops at the first step that fails, each with its own problem text.
 */
#include "core/figure/figurelink.h"

#include <optional>

#include "core/figure/base64url.h"

namespace vs {

std::string figureLink(const Figure& figure) {
    return std::string(FigureLinkKey) + encodeBase64Url(writeFigure(figure, FigureLayout::Compact));
}

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

FigureReading readFigureLink(std::string_view link) {
    if (link.size() > FigureLinkLimit) {
        return FigureProblem{TextId::FigureErrorLinkTooLong, {}};
    }
    std::string_view fragment = trimmed(link);
    // Only the first "#" splits, so a later one stays in the data, where the strict decoder
    // refuses it.
    if (const std::size_t hash = fragment.find('#'); hash != std::string_view::npos) {
        fragment = fragment.substr(hash + 1);
    }
    // A bare key without data counts as no figure here, not as damaged data.
    if (!fragment.starts_with(FigureLinkKey) || fragment.size() == FigureLinkKey.size()) {
        return FigureProblem{TextId::FigureErrorLinkNoFigure, {}};
    }
    const std::optional<std::string> text = decodeBase64Url(fragment.substr(FigureLinkKey.size()));
    if (!text) {
        return FigureProblem{TextId::FigureErrorLinkDamaged, {}};
    }
    return readFigure(*text, FigureSource::Link);
}

}  // namespace vs
