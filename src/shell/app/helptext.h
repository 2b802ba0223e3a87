#pragma once

#include <QString>

namespace vs {

// The help context that the translation lesson gives the window.
inline constexpr int TranslationLessonHelpContext = 304;

// One page of the help window: its window title and its text as simple HTML.
struct HelpTopic {
    QString title;
    QString html;
};

// The page for a help context: the lesson's own page for the translation lesson, a short
// general page for any other context.
HelpTopic helpTopic(int helpContext);

}  // namespace vs
