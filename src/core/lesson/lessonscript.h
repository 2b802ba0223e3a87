#pragma once

#include <span>
#include <string_view>

namespace vs {

// The built-in lesson script, one entry per line (UTF-8). The window carries these lines as
// the items of its hidden list box ListBox1; at creation they are copied into Scene::Script.
std::span<const std::string_view> lessonScriptLines();

}  // namespace vs
