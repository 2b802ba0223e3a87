#pragma once

#include <cstdint>
#include <string>

namespace vs {

struct Scene;

// Reads Scene::Script line by line from Scene::ScriptPos.
class ScriptReader {
public:
    explicit ScriptReader(Scene& scene) : m_scene(scene) {}

    // Line ScriptPos; ScriptPos moves past it. A position outside the script throws
    // ScriptError and leaves ScriptPos where it is.
    std::string NextLine();
    // ParseInteger of NextLine: 0 for anything that is not a whole 32-bit number.
    std::int32_t NextNumber();

private:
    Scene& m_scene;
};

}  // namespace vs
