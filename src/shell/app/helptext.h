#pragma once

#include <QString>

#include "core/text/helppages.h"

namespace vs {

// One page of the help window: its window title and its text as simple HTML.
struct HelpTopic {
    QString title;
    QString html;
};

// The page for a help context (helpPage of the core), in the chosen language.
HelpTopic helpTopic(int helpContext);

}  // namespace vs
