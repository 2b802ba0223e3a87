#pragma once

#include <span>
#include <string_view>

namespace vs {

class LessonHost;
class ScriptReader;
class SliderPositions;
struct Scene;

// What a directive works on: the script it takes its argument lines from, the scene's
// switches and the window's controls.
struct DirectiveContext {
    Scene& scene;
    LessonHost& host;
    ScriptReader& reader;
    SliderPositions& sliders;
};

// One directive of a lesson's directive block. Rows that share an effect differ only in the
// controls they address.
struct Directive {
    std::string_view name;
    void (*run)(DirectiveContext& context, const Directive& self);
    std::string_view control = {};
    std::string_view other = {};
};

// Every directive, in the order a line is tested against the names.
std::span<const Directive> directiveTable();

// The directive whose name is exactly `line`, or nullptr for a line that is none.
const Directive* findDirective(std::string_view line);

}  // namespace vs
