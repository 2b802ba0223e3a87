/*
 * Checks the text catalogue and what is built on it: texts by id or key, lesson texts looked up by
 * their German wording, filled placeholders, number formats, control names and help pages. The
 * chosen language is program-wide state that these functions consult when called, so the same call
 * gives another text after a change. Tests start in German and switch through LanguageScope, which
 * puts the former language back at its end. A test that left another language set would disturb
 * those that run after it in the same process.
 */
#include "core/text/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/scene/numbertext.h"
#include "core/text/controltexts.h"
#include "core/text/helppages.h"
#include "support/languagescope.h"

namespace vs {
namespace {

// The placeholders of a text, %1 to %9, each as often as it occurs, in order.
std::multiset<char> placeholders(std::string_view text) {
    // A multiset keeps repeats but not the order, so a translation may swap %1 and %2 but may not
    // drop or double one. Comparing i + 1 with the size keeps the look at the next character in
    // range, also for an empty text, where size() - 1 would wrap round.
    std::multiset<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            found.insert(text[i + 1]);
        }
    }
    return found;
}

// German is language 0, and its placeholders are the measure for the others. The check of the
// starting language holds as long as no earlier test has left another one set.
TEST(CatalogueTest, GermanIsTheSourceLanguageAndEveryLanguageHasEveryText) {
    ASSERT_GE(languages().size(), 2U);
    EXPECT_EQ(languages().front().code, "de");
    EXPECT_EQ(languageCode(), "de") << "the program starts German";
    for (const CatalogueText& entry : catalogueTexts()) {
        for (std::size_t language = 0; language < LanguageCount; ++language) {
            EXPECT_FALSE(entry.texts[language].empty())
                << entry.key << " in " << languages()[language].code;
            // A translation keeps every placeholder the German text has, and adds none.
            EXPECT_EQ(placeholders(entry.texts[language]), placeholders(entry.texts[0]))
                << entry.key << " in " << languages()[language].code;
        }
    }
    for (const LessonText& entry : catalogueLessonTexts()) {
        for (const std::string_view text : entry.texts) {
            EXPECT_FALSE(text.empty()) << entry.texts[0];
        }
    }
}

TEST(CatalogueTest, TextsAndTheirKeysFollowTheChosenLanguage) {
    EXPECT_EQ(text(TextId::WindowTitle), "Affine Bewegung: Verschiebung");
    ASSERT_TRUE(textIdOf("window.title").has_value());
    EXPECT_EQ(*textIdOf("window.title"), TextId::WindowTitle);
    EXPECT_FALSE(textIdOf("window.nothing").has_value());
    // An empty key must not match either.
    EXPECT_FALSE(textIdOf("").has_value());
    {
        // The inner block ends the scope, so the last check sees whether German came back.
        const LanguageScope english("en");
        EXPECT_EQ(languageCode(), "en");
        EXPECT_EQ(text(TextId::WindowTitle), "Affine Motion: Translation");
    }
    EXPECT_EQ(text(TextId::WindowTitle), "Affine Bewegung: Verschiebung");
}

TEST(CatalogueTest, AnUnknownLanguageIsRefusedAndChangesNothing) {
    // English is chosen first so that falling back to German would be noticed as well. Codes must
    // match exactly: other case, a region suffix or a trailing blank is refused.
    const LanguageScope english("en");
    for (const std::string_view code : {"fr", "", "EN", "en_US", "de ", "english"}) {
        EXPECT_FALSE(setLanguage(code)) << code;
        EXPECT_EQ(languageCode(), "en") << code;
    }
}

TEST(CatalogueTest, AnIdOutsideTheTableGivesNoText) {
    // TextCount is the first number past the last text, where a check that is off by one would
    // fail.
    EXPECT_EQ(text(static_cast<TextId>(TextCount)), "");
    EXPECT_EQ(text(static_cast<TextId>(0xFFFF)), "");
}

struct FormatCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* expected;  // of "Unbekannte Sprache „%1“; es gibt: %2."
};

class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, FillsThePlaceholdersInTurn) {
    const FormatCase& c = GetParam();
    // The views point into the strings of the test parameter, which outlives this function.
    std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
    std::string result;
    // A braced list has its length fixed in the source, so each number of arguments needs a call
    // of its own. The default branch passes two, and any further arguments of a case would go
    // unused.
    switch (views.size()) {
        case 0:
            result = formatText(TextId::CliUnknownLanguage, {});
            break;
        case 1:
            result = formatText(TextId::CliUnknownLanguage, {views[0]});
            break;
        default:
            result = formatText(TextId::CliUnknownLanguage, {views[0], views[1]});
            break;
    }
    EXPECT_EQ(result, c.expected);
}

// For the second case, filling %1 first and then searching the result again for %2 would put x in
// both places. A placeholder without an argument stays in the text as it is, whereas an empty
// argument replaces it with nothing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, FormatTextTest,
    ::testing::Values(
        FormatCase{"Both", {"fr", "de, en"}, "Unbekannte Sprache „fr“; es gibt: de, en."},
        // An argument that holds a placeholder itself is not filled again.
        FormatCase{"ArgumentWithPlaceholder", {"%2", "x"}, "Unbekannte Sprache „%2“; es gibt: x."},
        FormatCase{"TooFew", {"fr"}, "Unbekannte Sprache „fr“; es gibt: %2."},
        FormatCase{"None", {}, "Unbekannte Sprache „%1“; es gibt: %2."},
        FormatCase{"Empty", {"", ""}, "Unbekannte Sprache „“; es gibt: ."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CatalogueTest, LessonTextsAreFoundByTheirGermanWording) {
    // German: the lesson's own words, and anything else, as they are.
    for (const std::string_view german : {"Hilfslinien", "Punkt", "x", "0", "", "Anything"}) {
        // An unknown wording comes back unchanged, so callers can pass any caption through without
        // asking first whether it is a lesson text.
        EXPECT_EQ(lessonText(german), german);
    }
    const LanguageScope english("en");
    EXPECT_EQ(lessonText("Hilfslinien"), "Guide lines");
    EXPECT_EQ(lessonText("Punkt"), "Point");
    // The wording must match to the character, including the blank before the line break.
    EXPECT_EQ(lessonText("In farbige Zellen können \nWerte eingegeben werden."),
              "Type values into the \ncoloured cells.");
    // Not the lesson's: a number, the pupil's typing, a near miss.
    for (const std::string_view other : {"x", "0", "", "punkt", "Punkt ", "Hilfslinie"}) {
        EXPECT_EQ(lessonText(other), other);
    }
    // Every lesson text is found, first and last of the sorted table included.
    for (const LessonText& entry : catalogueLessonTexts()) {
        EXPECT_EQ(lessonText(entry.texts[0]), entry.texts[1]) << entry.texts[0];
    }
}

TEST(CatalogueTest, NumbersTakeTheLanguagesDecimalSeparator) {
    // 1.5 and 0.125 are exact in binary, so rounding cannot blur the comparison. A whole number
    // such as 8 shows no separator at all.
    EXPECT_EQ(FormatNumber(1, 2, 1.5), "1,5");
    EXPECT_EQ(FormatNumber(6, 3, -0.125), "-0,125");
    const LanguageScope english("en");
    EXPECT_EQ(FormatNumber(1, 2, 1.5), "1.5");
    EXPECT_EQ(FormatNumber(6, 3, -0.125), "-0.125");
    EXPECT_EQ(FormatNumber(1, 2, 8.0), "8");
    // Typed numbers read either way in any language.
    EXPECT_DOUBLE_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseNumber("1.5"), 1.5);
}

TEST(CatalogueTest, ControlsAndHelpSpeakTheChosenLanguage) {
    EXPECT_EQ(controlTexts("PaintBox1").name, "Zeichenfläche");
    EXPECT_EQ(controlTexts("CB2").name, "") << "a check box is named by its caption";
    EXPECT_FALSE(controlTexts("CB2").description.empty());
    EXPECT_EQ(controlTexts("s13").description, controlTexts("s15").description);
    // An unknown control gives empty texts, not an error.
    for (const std::string_view unknown : {"", "P5", "nothing"}) {
        EXPECT_EQ(controlTexts(unknown).name, "") << unknown;
        EXPECT_EQ(controlTexts(unknown).description, "") << unknown;
    }
    EXPECT_EQ(helpPage(TranslationLessonHelpContext).title, "Hilfe: Verschiebung");
    EXPECT_EQ(helpPage(101).title, "Hilfe: Affine Bewegung");
    const LanguageScope english("en");
    EXPECT_EQ(controlTexts("PaintBox1").name, "Drawing area");
    EXPECT_EQ(helpPage(TranslationLessonHelpContext).title, "Help: Translation");
    // Contexts 0 and 101 both lead to the general page, here checked in one language each.
    EXPECT_EQ(helpPage(0).title, "Help: Affine Motion");
    EXPECT_NE(helpPage(TranslationLessonHelpContext).html.find("<b>Guide lines</b>"),
              std::string_view::npos)
        << "the help names the check box by its English caption";
}

// The lesson's help is one page for both front ends but for how each saves and prints: the
// desktop's save window, the browser's dialog and print window.
TEST(CatalogueTest, TheHelpTellsEachFrontEndsWayOfSavingAndPrinting) {
    for (const std::string_view code : {"de", "en"}) {
        const LanguageScope language(code);
        const std::string desktop =
            helpPage(TranslationLessonHelpContext, HelpFrontEnd::Desktop).html;
        const std::string browser =
            helpPage(TranslationLessonHelpContext, HelpFrontEnd::Browser).html;
        EXPECT_EQ(helpPage(TranslationLessonHelpContext).html, desktop) << code;
        // The same checks run for both pages with the roles swapped: a page must contain its own
        // paragraph and must lack the other front end's. Pointers spare a copy of the pages into
        // the list.
        for (const auto& [page, own, other] :
             {std::tuple{&desktop, TextId::HelpLessonWorksheetsDesktop,
                         TextId::HelpLessonWorksheetsBrowser},
              std::tuple{&browser, TextId::HelpLessonWorksheetsBrowser,
                         TextId::HelpLessonWorksheetsDesktop}}) {
            EXPECT_NE(page->find(text(own)), std::string::npos) << code;
            EXPECT_EQ(page->find(text(other)), std::string::npos) << code;
            // A placeholder still on the page would mean that it was put together with too few
            // arguments.
            EXPECT_TRUE(placeholders(*page).empty()) << code << ": " << *page;
            // Both keep the rest of the page: the first heading and the last paragraph.
            EXPECT_EQ(page->find(code == "de" ? "<h2>Verschiebung</h2>" : "<h2>Translation</h2>"),
                      0U);
            EXPECT_TRUE(page->ends_with(code == "de" ? "Escape schließt sie.</p>"
                                                     : "Escape closes it.</p>"))
                << code;
        }
        // The paragraph on keys also differs by front end and is looked for separately.
        EXPECT_NE(desktop.find(text(TextId::HelpLessonWorksheetKeysDesktop)), std::string::npos);
        EXPECT_NE(browser.find(text(TextId::HelpLessonWorksheetKeysBrowser)), std::string::npos);
    }
    // Any other help context has the general page, the same for both.
    EXPECT_EQ(helpPage(101, HelpFrontEnd::Browser).html, helpPage(101).html);
}

}  // namespace
}  // namespace vs
