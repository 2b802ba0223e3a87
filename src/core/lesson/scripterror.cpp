#include "core/lesson/scripterror.h"

#include <string>

namespace vs {

ScriptError ScriptError::listIndex(std::int64_t index) {
    return ScriptError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

}  // namespace vs
