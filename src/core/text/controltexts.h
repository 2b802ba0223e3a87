#pragma once

#include <string_view>

namespace vs {

// What a screen reader says for a control the pupil works with, in the chosen language: its
// name and its description, each empty where the control has none of its own (a check box or a
// button is named by its caption). The same words on the desktop and in the browser.
struct ControlTexts {
    std::string_view name;
    std::string_view description;
};

ControlTexts controlTexts(std::string_view control);

}  // namespace vs
