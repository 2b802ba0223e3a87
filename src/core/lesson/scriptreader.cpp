/*
 * Hands out script lines one at a time, advancing a position kept in the scene, so all who read
 * through it continue where the last one stopped.
 */
#include "core/lesson/scriptreader.h"

#include "core/lesson/scripterror.h"
#include "core/scene/numbertext.h"
#include "core/scene/scene.h"

namespace vs {

std::string ScriptReader::NextLine() {
    const std::int32_t pos = m_scene.ScriptPos;
    if (pos < 0 || static_cast<std::size_t>(pos) >= m_scene.Script.size()) {
        throw ScriptError::listIndex(pos);
    }
    ++m_scene.ScriptPos;
    return m_scene.Script[static_cast<std::size_t>(pos)];
}

std::int32_t ScriptReader::NextNumber() {
    // The line is consumed even when it is not a number.
    return ParseInteger(NextLine());
}

}  // namespace vs
