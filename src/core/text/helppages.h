#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vs {

// The help context that the translation lesson gives the window.
inline constexpr int TranslationLessonHelpContext = 304;

// The front end whose help it is: the lesson's help is one page for both, except where it
// tells how to save and print, which each front end does in its own way.
enum class HelpFrontEnd : std::uint8_t { Desktop, Browser };

// One page of the help, in the chosen language: its window title and its text as simple HTML.
struct HelpPage {
    std::string_view title;
    std::string html;
};

// The page for a help context: the lesson's own page for the translation lesson, a short
// general page for any other context.
HelpPage helpPage(int helpContext, HelpFrontEnd frontEnd = HelpFrontEnd::Desktop);

}  // namespace vs
