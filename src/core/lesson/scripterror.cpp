/*
 * Builds the list-index error from a catalogue text with the index filled in.
 */
#include "core/lesson/scripterror.h"

#include <string>

#include "core/text/catalogue.h"

namespace vs {

ScriptError ScriptError::listIndex(std::int64_t index) {
    return ScriptError(formatText(TextId::ErrorListIndex, {std::to_string(index)}));
}

}  // namespace vs
