#include "core/text/helppages.h"

#include "core/text/catalogue.h"

namespace vs {

HelpPage helpPage(int helpContext) {
    if (helpContext == TranslationLessonHelpContext) {
        return {text(TextId::HelpLessonTitle), text(TextId::HelpLessonHtml)};
    }
    return {text(TextId::HelpGeneralTitle), text(TextId::HelpGeneralHtml)};
}

}  // namespace vs
