/*
 * Maps a task kind to its display name in the text catalogue, with an empty optional standing for
 * the mix.
 */
#include "core/practice/taskkind.h"

#include "core/text/catalogue.h"

namespace vs {

std::string_view taskKindName(std::optional<TaskKind> kind) {
    if (!kind) {
        return text(TextId::PracticeKindMix);
    }
    switch (*kind) {
        case TaskKind::DrawImage:
            return text(TextId::PracticeKindDrawImage);
        case TaskKind::FindShift:
            return text(TextId::PracticeKindFindShift);
        case TaskKind::ComputeCoordinates:
            return text(TextId::PracticeKindComputeCoordinates);
        case TaskKind::FindPreimage:
            return text(TextId::PracticeKindFindPreimage);
    }
    // Reached only by a value outside the four enumerators.
    return text(TextId::PracticeKindMix);
}

}  // namespace vs
