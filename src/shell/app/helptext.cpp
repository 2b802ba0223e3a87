/*
 * Turns a core help page into Qt strings for the help window.
 */
#include "shell/app/helptext.h"

#include "shell/widgets/qttext.h"

namespace vs {

HelpTopic helpTopic(int helpContext) {
    const HelpPage page = helpPage(helpContext);
    return {qtText(page.title), qtText(page.html)};
}

}  // namespace vs
