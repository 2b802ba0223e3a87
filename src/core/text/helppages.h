#pragma once

#include <string_view>

namespace vs {

// The help context that the translation lesson gives the window.
inline constexpr int TranslationLessonHelpContext = 304;

// One page of the help, in the chosen language: its window title and its text as simple HTML.
struct HelpPage {
    std::string_view title;
    std::string_view html;
};

// The page for a help context: the lesson's own page for the translation lesson, a short
// general page for any other context.
HelpPage helpPage(int helpContext);

}  // namespace vs
