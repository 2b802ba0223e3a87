/*
 * Builds a help page from catalogue texts, choosing by help context and, for the lesson's page, by
 * front end.
 */
#include "core/text/helppages.h"

#include "core/text/catalogue.h"

namespace vs {

HelpPage helpPage(int helpContext, HelpFrontEnd frontEnd) {
    if (helpContext != TranslationLessonHelpContext) {
        return {text(TextId::HelpGeneralTitle), std::string(text(TextId::HelpGeneralHtml))};
    }
    const bool desktop = frontEnd == HelpFrontEnd::Desktop;
    const TextId keys =
        desktop ? TextId::HelpLessonWorksheetKeysDesktop : TextId::HelpLessonWorksheetKeysBrowser;
    const TextId worksheets =
        desktop ? TextId::HelpLessonWorksheetsDesktop : TextId::HelpLessonWorksheetsBrowser;
    // The lesson page is a pattern: the text about keys replaces %1 and the one about worksheets
    // %2, so their order here matters.
    return {text(TextId::HelpLessonTitle),
            formatText(TextId::HelpLessonHtml, {text(keys), text(worksheets)})};
}

}  // namespace vs
